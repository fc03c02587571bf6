#pragma once

#include "engine/scene/Component.h"

class VisibilityDetector;

/// Turns its object about the vertical towards a target, such as a paper cut-out that faces the camera. With a `vd` it
/// only turns while that is in view.
class BoboKart_LookAt : public engine::Component {
 public:
  static void Describe(engine::Type<BoboKart_LookAt>& type);

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::Transform> target;
  engine::Ref<VisibilityDetector> vd;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnVisibilityChanged(bool visible) { SetEnabled(visible); }
};
