#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Bobo;
class NewUIKeyAction;

/// The scene's key prompts. Each player needs one for actions and one for talking, and keeps them.
class KeyTrackGroup : public engine::Component {
 public:
  static inline engine::Ref<KeyTrackGroup> S;
  static void Describe(engine::Type<KeyTrackGroup>& type);

  /// Null when all are taken.
  NewUIKeyAction* GetFirstTrackCapsAvailable() const;
  /// The same, and it reserves the prompt.
  NewUIKeyAction* GetFirstCapsAvailable(Bobo* player) const;

  std::vector<engine::Ref<NewUIKeyAction>> TrackCaps;

 private:
  void OnCreate() override { S = this; }
};
