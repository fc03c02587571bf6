#pragma once

#include <vector>

#include "characters/TwoLeggedNPC.h"
#include "services/util/Timer.h"

namespace engine {
class ParticleSystem;
class SpringJoint;
}  // namespace engine

class BoboCamera;
class Hook;
class HookDetector;
class Leg;
class RumbleAsset;

/// A player's body, Bobo's or Lulu's. It floats over the ground on a spring and leaves the walking to its legs.
/// Its sources are split by subject: Bobo (frame, input, dozing, looks), BoboMovement, BoboRoll,
/// BoboActions (kick, hook, gestures), BoboDeath and BoboBehaviours (scripted walks).
class Bobo : public TwoLeggedNPC {
 public:
  struct TimedRumble {
    static void Describe(engine::Type<TimedRumble>& type);

    engine::AssetPtr<RumbleAsset> asset;
    float duration = 0;
  };

  static void Describe(engine::Type<Bobo>& type);

  void StartUp() override;
  void ResetInputs() override;
  /// Hands the body to its player.
  void PlayerInput() override;
  void VisualSleep_Update();
  void VisualSleep_Sleep();
  void VisualSleep_WakeUp(bool isOrganic = false);

  // Movement.

  void MoveStart_Walk(movementEnum prevState) override;
  void MoveStart_Jump(movementEnum prevState) override;
  void MoveStart_Fall(movementEnum prevState) override;
  void MoveStart_Swim(movementEnum prevState) override;
  void MoveStart_Custom(movementEnum prevState) override;
  void CustomMove(Routine updateAction) override;
  void Ragdoll() override;
  /// Ignored within the cooldown of the last switch.
  void SwitchRoll(bool ShouldRoll);
  /// The forces of one physics step.
  void Movement();
  void AddToWater() { ++waterCount; }
  void RemoveWater() { waterCount = std::max(waterCount - 1, 0); }
  void SwitchCurrentPlatform(engine::Ref<engine::Collider> platform);
  void ResetPlatform() { SwitchCurrentPlatform(nullptr); }
  void Start_FallPanick();
  void Stop_FallPanick();
  bool cooldown_graceJump_isDone() const { return engine::Time::now() > cooldown_graceJump; }
  bool cooldown_switchRoll_isDone() const { return engine::Time::now() > cooldown_switchRoll; }

  // Actions.

  void Kick(KickModule* kickM = nullptr) override;
  KickModule* FindKickableObject() const;
  void OnKicked(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection) override;
  /// Grabs the best hook in reach, if there is one and a leg is free.
  bool CheckHook();
  void Dab() override;

  // Death.

  /// Stays dead until `ResetAfterKill`.
  void Kill();
  /// Flies to the ground below the spawn point and comes back to life there.
  void Kill(engine::Vec2 SpawnPosition);
  void Kill(engine::Ref<engine::Transform> SpawnPosition);
  /// The caller restores the behaviour.
  void ResetAfterKill(engine::Vec2 pos);
  void ResetAfterKill(engine::Ref<engine::Transform> pos);

  // Scripted behaviours.

  using NPC::WalkTo;
  void WalkTo(engine::Vec2 position, direction forceDirection = direction::none) override;
  void MultiWalkTo(std::vector<engine::Ref<engine::Transform>> nodes);
  void BehaviorStart_StickTo(direction forceDirection = direction::none) override;
  void BehaviorStart_Wander() override;
  void BehaviorStart_Follow(NPC* target) override;
  /// Needs a `wanderRect`.
  void BehaviorStart_Pursue(NPC* target, float time, Routine ActionBeforePursuit) override;
  /// A behaviour update that now and then jumps or kicks, for `CustomBehavior`.
  void RandomUpdate();

  /// 0 is fully visible.
  void Fading_SetLerp(float value);

  // Tuning.
  int PlayerID = 0;
  float Acceleration = 100;
  float FallDrag = 75;
  float RollSpeedMultiplier = 1.8f;
  float visualSleep_delay = 60;
  float Kill_TravelDuration = 1;
  float Kill_PauseDuration = 0.5f;

  // Parts and effects.
  engine::Ref<HookDetector> hookDetector;
  engine::Ref<BoboCamera> PersonnalCamera;
  engine::Ref<engine::ParticleSystem> particles_visualSleep;
  engine::Ref<engine::ParticleSystem> KillParticles;
  engine::AssetPtr<engine::Material> KillMaterial;
  engine::AssetPtr<SFX_Object> SFX_Kicked, SFX_GetHooked, SFX_RollOn, SFX_RollOff, SFX_Rolling, SFX_OutOfWater;
  engine::AssetPtr<SFX_Object> SFX_Kill_Part1, SFX_Kill_Part2;
  bool allowVibrations = true;
  TimedRumble Rumble_Kicked, Rumble_Land, Rumble_Jump, Rumble_Kick, Rumble_Death, Rumble_OnHooked, Rumble_OnRoll;
  engine::Signal<> Event_OnDab;

  // What mechanisms and scripts may set.
  float externalSpeedMultiplier = 1;
  bool ForceRoll = false;     ///< The roll button counts as held.
  bool canSwitchRoll = true;  ///< The player's roll button is read.
  int lastBumper = 0;

  // State.
  engine::Vec2 LastWalkHit{0};
  engine::Ref<engine::Collider> CurrentPlatform;
  int waterCount = 0;
  float cooldown_graceJump = 0;
  float cooldown_switchRoll = 0;
  float timeOfLastInput = 0;
  bool fall_isPanicking = false;
  bool visualSleep_isSleeping = false;
  bool isHooked = false;
  bool isDead = false;
  bool isBeingKilled = false;
  std::vector<engine::Ref<engine::Transform>> multiPoints;

 private:
  static constexpr float sinkingMass = 3;  ///< Of a ball in water.

  void OnUpdate() override;
  void OnPhysicsStep() override { Movement(); }
  void OnDestroy() override;
  void PlayerInputUpdate();
  bool IsActionHeld() const;
  void WearMaterial(const engine::AssetPtr<engine::Material>& material);
  void PlaySound(const engine::AssetPtr<SFX_Object>& sound, float volume = 1) const;
  void PlayRumble(const TimedRumble& rumble) const;

  void EnterState(movementEnum state, void (Bobo::*update)());
  void LeaveGround();
  void PoseLegsForAir();
  void MoveUpdate_Walk();
  void MoveUpdate_Jump();
  void MoveUpdate_Fall();
  void MoveUpdate_Swim();
  void StandOnGround();
  void ReadGroundButtons();
  void SteerInAir();
  void UpdateFallPanic();
  void EndFallPanic();
  bool CanLand();
  bool WantsToSwitchRoll() const { return buttonRoll && cooldown_switchRoll_isDone(); }
  bool TouchesWater() const;
  bool IsInWater() const { return waterCount > 0 && TouchesWater(); }
  void RaiseJumpDust() const;
  engine::Sequence _OutOfWater();

  void RollUp();
  void Unroll();
  bool UnrollIfReleased();
  void MoveStart_SwimRoll();
  void MoveUpdate_WalkRoll();
  void MoveUpdate_AirRoll();
  void MoveUpdate_SwimRoll();
  void RumbleOverGround();

  bool TryAction();
  void ActInAir();
  engine::Sequence _Hook(engine::Ref<Hook> hook, engine::Ref<Leg> leg);
  void Grab(Hook& hook, Leg& leg);
  void DropHook();
  void SwingFrom(engine::Vec2 anchor);
  bool ShouldLetGo(engine::Vec2 anchor) const;

  engine::Sequence _KillSequence(std::optional<engine::Vec2> respawnPos);
  void Die();
  engine::Sequence _FlyTo(engine::Vec2 destination);
  void Respawn();
  void RestoreBody();
  void StopBody();

  void StartBehaviour(behaviourEnum state, void (Bobo::*update)());
  void StickToPosUpdate();
  void MultiPathUpdate();
  void WanderUpdate();
  void FollowUpdate();
  void PursuitUpdate();
  bool HeadForTarget();
  void JumpOverPathObstacle();
  void AdvancePath();
  void KickOnTheWay();
  engine::Collider* ObstacleAhead(float tilt, float length) const;
  engine::Collider* ObstacleAheadAndBelow(float length) const;
  bool RestartWanderTimer();
  float FaceTargetFrom(float gap);

  engine::Ref<engine::SpringJoint> rope;  ///< Of the hook last grabbed.
  bool WalkNoInput = false;
  bool rollRotationGround = false;  ///< The top or the bottom of the rolling body is on the ground.
  float visualSleep_nextTick = 0;
  Timer wanderTimer;
  float stickToPos_NextRefresh = 0;
};
