#pragma once

#include "engine/scene/Component.h"

namespace Bobolulu::InverseKinematics {

class GradientDescentIK;

/// Keeps a foot planted beside the body, and steps when it has fallen too far behind or ahead.
class SpiderLeg : public engine::Component {
 public:
  static void Describe(engine::Type<SpiderLeg>& type);

  engine::Ref<GradientDescentIK> IK;
  float PreferredDistanceFromBody = 5;
  float MaxDistance = 1;
  float RaycastDistance = 10;
  engine::LayerMask Mask;
  float SmoothTime = 0.1f;

  engine::Vec2 Target{0};

 private:
  void OnStart() override;
  void OnUpdate() override;
  engine::Vec2 PreferredPlace() const;

  engine::Vec3 Velocity{0};
  engine::Vec3 aim_{0};  ///< Kept in the world, so that the destination may be a child of the walker.
};

}  // namespace Bobolulu::InverseKinematics

/// Keeps a leg's target on the ground along a ray, or at a rest point when there is none.
class RobotLegAI : public engine::Component {
 public:
  static void Describe(engine::Type<RobotLegAI>& type);

  engine::Vec3 GetTargetPosition() const;

  engine::Ref<engine::Transform> Target, TargetRest;
  engine::Ref<engine::Transform> RaycastOrigin;  ///< The ray runs along its up axis.
  float RaycastDistance = 0;
  engine::LayerMask GroundMask;

 private:
  void OnUpdate() override { Target->SetPosition(GetTargetPosition()); }
};
