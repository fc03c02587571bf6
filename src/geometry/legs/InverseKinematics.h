#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Bobolulu::InverseKinematics {

/// Swings each joint of a chain in turn until its end reaches a target, for a few frames after each move of that.
class InverseKinematicsCCD : public engine::Component {
 public:
  static void Describe(engine::Type<InverseKinematicsCCD>& type);

  void ForceRecalculate();
  /// Wraps radians into [-pi, pi].
  static double SimpleAngle(double theta);

  std::vector<engine::Ref<engine::Transform>> joints;  ///< From the root; the last is the end.
  std::vector<engine::Vec3> Axes;                      ///< Masks of each joint's turn; one without stays in the plane.
  engine::Ref<engine::Transform> targ;
  int Mtries = 10;
  float epsilon = 0.1f;

  bool done = false;
  int tries = 0;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { tpos = targ->position(); }
  void OnUpdate() override;
  void Swing(size_t joint) const;

  engine::Vec3 tpos{0};
};

/// Turns the joints of a flat chain a little at a time down the slope of its end's distance from a destination, and so
/// keeps the bend that it was given.
class GradientDescentIK : public engine::Component {
 public:
  static void Describe(engine::Type<GradientDescentIK>& type);

  std::vector<engine::Ref<engine::Transform>> joints;
  engine::Ref<engine::Transform> Effector, Destination;
  int iterations = 12;  ///< A frame.

 private:
  void OnAfterFrame() override;
};

}  // namespace Bobolulu::InverseKinematics
