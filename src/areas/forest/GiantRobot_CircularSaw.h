#pragma once

#include "engine/scene/Component.h"

class VisibilityDetector;

/// Spins a saw blade a fixed angle each frame, while it can be seen.
class GiantRobot_CircularSaw : public engine::Component {
 public:
  static void Describe(engine::Type<GiantRobot_CircularSaw>& type);

  engine::Ref<engine::Transform> SawTransform;
  engine::Ref<VisibilityDetector> vd;
  engine::Vec3 CurrentRotation{0};
  float speed = 20;  ///< Degrees a frame, not a second.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnVisibilityChanged(bool visible) { SetEnabled(visible); }
};
