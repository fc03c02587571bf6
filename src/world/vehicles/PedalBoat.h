#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "world/vehicles/Vehicle.h"

namespace engine {
class FixedJoint;
}  // namespace engine
class AutoJuicer;
class NPC;
class SFX_Object;
class TwoLeggedNPC;

/// A boat that its passenger pedals between two limits at a fixed height, and jumps along a curve. Nobody gets off by
/// themselves: the story calls `Eject`, or a projectile `OnHit`.
class PedalBoat : public Vehicle {
 public:
  static void Describe(engine::Type<PedalBoat>& type);

  /// Only two-legged characters can board.
  void ActionOn(NPC* npc, int param);
  void UpdateInputs();
  void SetCenterOfMass();
  void OnHit();
  void Eject();

  float maxSpeed = 10;
  float pedalSpeed = 360;
  float accelerationMultiplier = 3;
  engine::Ref<engine::Transform> limit_start, limit_end;
  engine::Ref<engine::Transform> transform_pedalWrapper, transform_pedal_L, transform_pedal_R;
  engine::Ref<engine::Transform> transform_footTarget_L, transform_footTarget_R;
  engine::Ref<engine::Transform> transform_seat, transform_centerOfMass;
  engine::Ref<engine::FixedJoint> joint;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Curve jump_curve;
  float jump_height = 5;
  float jump_duration = 1.1f;
  engine::Ref<engine::Collider> targetCollider;  ///< What a projectile must touch.
  engine::Ref<engine::Collider> selfCollider;
  engine::AssetPtr<SFX_Object> SFX_Jump, SFX_PedalTick;
  bool useNPCInputs = true;
  bool canBeControlled = true;
  float pedal_rotOffset = 90;  ///< The crank ticks on leaving a window of angles, which then is this wide either way.
  float pedal_rotMin = -40, pedal_rotMax = 40;

  bool active = false;
  bool inTransition = false;  ///< Somebody is boarding.
  bool isHit = false;
  bool requestOut = false;
  engine::Vec2 startPos{0};
  float speedLerp = 0;  ///< The smoothed axis.
  engine::Vec3 pedalRotation{0};
  bool jumpRequested = false;
  bool isJumping = false;
  float jump_currentTime = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void UpdatePedals();
  float StepJump(float timeStep);
  engine::Sequence _Enter(engine::Ref<TwoLeggedNPC> npc);
  void TakeOver(TwoLeggedNPC& npc);
  engine::Sequence _HopAboveSeat(engine::Ref<TwoLeggedNPC> npc);
  engine::Sequence _SitDown(engine::Ref<TwoLeggedNPC> npc);
  void Fasten(TwoLeggedNPC& npc);
  TwoLeggedNPC& Release();
  engine::Transform& FootTarget(size_t leg) const {
    return leg == 0 ? *transform_footTarget_L : *transform_footTarget_R;
  }
  engine::Vec2 AboveSeat(float height) const;

  float legZpos = 0;
};
