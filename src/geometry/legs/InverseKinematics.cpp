/*
 * Two solvers that turn joints so that the end of a chain meets a target. One swings each joint
 * straight at the target and stops after a number of tries; the other takes small, limited turns
 * on every frame.
 */
#include "geometry/legs/InverseKinematics.h"

#include "engine/content/Type.h"

using namespace engine;

namespace Bobolulu::InverseKinematics {

void InverseKinematicsCCD::Describe(Type<InverseKinematicsCCD>& type) {
  type.Required("joints", &InverseKinematicsCCD::joints)
      .Field("Axes", &InverseKinematicsCCD::Axes)
      .Required("targ", &InverseKinematicsCCD::targ)
      .Field("Mtries", &InverseKinematicsCCD::Mtries)
      .Field("epsilon", &InverseKinematicsCCD::epsilon)
      .Action("ForceRecalculate", &InverseKinematicsCCD::ForceRecalculate);
}
ENGINE_COMPONENT(InverseKinematicsCCD);

void InverseKinematicsCCD::Validate(Problems& problems) const {
  if (joints.size() < 2) problems.Add("a chain needs at least two joints");
}

void InverseKinematicsCCD::ForceRecalculate() {
  done = false;
  tries = 0;
}

// Three quarters of a turn, 3 pi / 2, comes out as -pi / 2.
double InverseKinematicsCCD::SimpleAngle(double theta) { return std::remainder(theta, 2 * glm::pi<double>()); }

void InverseKinematicsCCD::OnUpdate() {
  if (joints.size() < 2) return;
  if (!done && tries <= Mtries) {
    // Runs from the last joint but one back to the root: 2, 1, 0 for four joints. The size check
    // above keeps the unsigned start from wrapping round.
    for (size_t joint = joints.size() - 1; joint-- > 0;) Swing(joint);
    ++tries;
  }
  const Vec3 target = targ->position();
  done = glm::all(glm::lessThan(glm::abs(joints.back()->position() - target), Vec3(epsilon)));
  // A target that has moved less than about 0.00001 counts as still. A real move allows a new set
  // of tries.
  if (SqrLength(target - tpos) < 1e-10f) return;
  tries = 0;
  tpos = target;
}

void InverseKinematicsCCD::Swing(size_t joint) const {
  Transform& pivot = *joints[joint];
  const Vec3 toEnd = joints.back()->position() - pivot.position();
  const Vec3 toTarget = targ->position() - pivot.position();
  if (glm::length(toEnd) * glm::length(toTarget) <= 0.001f) return;
  // The mask is multiplied in by component, so a joint can lose some axes of its turn. If nothing
  // is left, or the arms are already in line, it keeps still.
  const Vec3 axis = Normalized(glm::cross(toEnd, toTarget) * (joint < Axes.size() ? Axes[joint] : forward));
  if (axis != Vec3(0)) pivot.SetRotation(AngleAxis(Angle(toEnd, toTarget), axis) * pivot.rotation());
}

void GradientDescentIK::Describe(Type<GradientDescentIK>& type) {
  type.Required("joints", &GradientDescentIK::joints)
      .Required("Effector", &GradientDescentIK::Effector)
      .Required("Destination", &GradientDescentIK::Destination)
      .Field("iterations", &GradientDescentIK::iterations);
}
ENGINE_COMPONENT(GradientDescentIK);

void GradientDescentIK::OnAfterFrame() {
  constexpr float learningRate = 0.5f, largestStep = 10;
  for (int i = 0; i < iterations; ++i) {
    for (const Ref<Transform> joint : joints) {
      // Read afresh for each joint, because every turn before it has moved the effector.
      const Vec2 arm = Effector->position2() - joint->position2();
      const float slope = Cross(arm, Destination->position2() - Effector->position2());
      if (SqrLength(arm) < 1e-6f) continue;
      // For an arm of (2,0) and a destination (0,1) off its end, the slope is 2 and the turn 0.5 *
      // 2 / 4 = 0.25 radians. That is about 14 degrees, so it is cut to 10.
      const float degrees = Clamp(learningRate * slope / SqrLength(arm) * radToDeg, -largestStep, largestStep);
      joint->SetRotation(AboutZ(degrees) * joint->rotation());
    }
  }
}

}  // namespace Bobolulu::InverseKinematics
