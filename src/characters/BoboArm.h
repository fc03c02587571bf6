#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

/// Draws an arm as a line through its joints, with the hand at its end.
class BoboArm : public engine::Component {
 public:
  static void Describe(engine::Type<BoboArm>& type);

  std::vector<engine::Ref<engine::Transform>> segments;  ///< Shoulder first.
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::Transform> hand;

 private:
  void OnStart() override { Draw(); }
  void OnAfterFrame() override { Draw(); }
  void Draw();

  std::vector<engine::Vec3> points;
};
