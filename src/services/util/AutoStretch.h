#pragma once

#include "engine/scene/Component.h"

/// Stretches an object along its direction of travel, the more the faster it goes.
class AutoStretch : public engine::Component {
 public:
  static void Describe(engine::Type<AutoStretch>& type);

  engine::Ref<engine::Transform> positionTransform;  ///< Whose movement is measured.
  engine::Ref<engine::Transform> deformTransform;
  engine::Vec2 lastPosition{0};
  float multiplier = 0.1f;

 private:
  void OnStart() override { lastPosition = positionTransform->position2(); }
  void OnAfterFrame() override;
};
