#pragma once

#include "engine/scene/Component.h"

/// Chases its target from behind and above, and looks at a point beside it, easing towards both every physics step.
class BoboKart_Camera : public engine::Component {
 public:
  static void Describe(engine::Type<BoboKart_Camera>& type);

  engine::Ref<engine::Transform> target;
  engine::Vec3 offset_position{0};  ///< x is how far behind the target, y how far above it.
  engine::Vec3 offset_rotation{0};  ///< Added to the target's position: the point looked at.
  engine::Ref<engine::Transform> selfTransform;
  float pos_speed = 15;
  float rot_speed = 15;

 private:
  void OnPhysicsStep() override;
};
