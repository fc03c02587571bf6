/*
 * Chooses where feet should stand by casting rays at the ground. The spider leg keeps its foothold
 * until the foot has drifted too far, then glides to a new one through the solver's destination;
 * the robot leg follows its ray on every update.
 */
#include "geometry/legs/Footholds.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "geometry/legs/InverseKinematics.h"

using namespace engine;

namespace Bobolulu::InverseKinematics {

void SpiderLeg::Describe(Type<SpiderLeg>& type) {
  type.Required("IK", &SpiderLeg::IK)
      .Field("PreferredDistanceFromBody", &SpiderLeg::PreferredDistanceFromBody)
      .Field("MaxDistance", &SpiderLeg::MaxDistance)
      .Field("RaycastDistance", &SpiderLeg::RaycastDistance)
      .Required("Mask", &SpiderLeg::Mask)
      .Field("SmoothTime", &SpiderLeg::SmoothTime);
}
ENGINE_COMPONENT(SpiderLeg);

Vec2 SpiderLeg::PreferredPlace() const { return IK->transform().position2() + right2 * PreferredDistanceFromBody; }

void SpiderLeg::OnStart() {
  Target = PreferredPlace();
  aim_ = WithZ(Target);
  IK->Destination->SetPosition(aim_);
}

void SpiderLeg::OnUpdate() {
  if (Time::delta() == 0) return;
  aim_ = SmoothDamp(aim_, WithZ(Target), Velocity, SmoothTime, Time::delta());
  // With a preferred distance of 5 and the body at 0, a foot at 3.9 has drifted -1.1, which is
  // past a MaxDistance of 1.
  const float drift = IK->Effector->position().x - transform().position().x - PreferredDistanceFromBody;
  if (std::abs(drift) >= MaxDistance) {
    // Without ground in reach the old foothold stays, and the next frame tries again.
    if (const RayHit ground = Physics::Raycast(PreferredPlace(), -up2, RaycastDistance, Mask)) {
      Target = ground.point;
      Velocity = Vec3(0);
      // Lifts the foot so that it comes down from above. This repeats while the foot is still too
      // far off, and so holds it up until it gets near.
      aim_.y = Target.y + 1;
    }
  }
  IK->Destination->SetPosition(aim_);
}

}  // namespace Bobolulu::InverseKinematics

void RobotLegAI::Describe(Type<RobotLegAI>& type) {
  type.Required("Target", &RobotLegAI::Target)
      .Required("TargetRest", &RobotLegAI::TargetRest)
      .Required("RaycastOrigin", &RobotLegAI::RaycastOrigin)
      .Required("RaycastDistance", &RobotLegAI::RaycastDistance)
      .Required("GroundMask", &RobotLegAI::GroundMask);
}
ENGINE_COMPONENT(RobotLegAI);

Vec3 RobotLegAI::GetTargetPosition() const {
  const RayHit ground =
      Physics::Raycast(RaycastOrigin->position2(), XY(RaycastOrigin->up()), RaycastDistance, GroundMask);
  return ground ? WithZ(ground.point) : TargetRest->position();
}
