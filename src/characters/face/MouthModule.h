#pragma once

#include "characters/face/NewMouth.h"

/// A mouth of one shape, for things without expressions.
class MouthModule : public engine::Component {
 public:
  using MouthBehavior = NewMouth::MouthBehavior;

  static void Describe(engine::Type<MouthModule>& type);

  void Open(float /*speed*/) { Behavior = MouthBehavior::OPEN; }
  void Close(float /*speed*/) { Behavior = MouthBehavior::CLOSE; }
  void Babble(float /*speed*/) { Behavior = MouthBehavior::BABBLE; }

  MouthBehavior Behavior = MouthBehavior::CLOSE;
  engine::Ref<engine::MeshRenderer> SMR;

 private:
  void OnUpdate() override;

  bool ShouldBeOpen = false;
};
