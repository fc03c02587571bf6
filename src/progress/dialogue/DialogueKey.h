#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// The prompt to continue at the end of a line. It is only enabled while it opens or closes.
class DialogueKey : public engine::Component {
 public:
  static void Describe(engine::Type<DialogueKey>& type);

  void Launch();
  void Close();

  engine::Ref<engine::Transform> rect;
  engine::Ref<engine::Image> img;
  float duration = 1;
  bool ShouldOpen = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnControllerChanged(int PlayerID);
  void RefreshGlyph();
  void Rest(float scale);

  float timeOnStart = 0;
};
