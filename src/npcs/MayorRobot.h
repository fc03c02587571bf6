/*
 * Declares two talking robots and the sign that pops up over them. Both robots are NPCs through
 * SpeakingRobot, which holds the mouth animation and the end of speech; each one's OnSpeechStart
 * feeds its own pair of rattle strengths to the shared StartSpeaking. The legged robot also
 * overrides NPC's movement, behaviour and sleep hooks, and keeps separate saved states for
 * sleeping and for exploding.
 */
#pragma once

#include <array>

#include "characters/NPC.h"
#include "services/util/Timer.h"

namespace engine {
// Names are enough here, since these types appear only as arguments of Ref and AssetPtr. Code that
// uses their members has to include the full headers.
class PhysicsMaterial;
class SliderJoint;
}  // namespace engine

class SFX_Object;

/// The sign that pops up over a robot that has seen the player.
class MayorRobot_Alarm : public engine::Component {
 public:
  static void Describe(engine::Type<MayorRobot_Alarm>& type);

  void Show(bool instant) { Turn(true, instant); }
  void Hide(bool instant) { Turn(false, instant); }

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float duration = 0.3f;
  float currentTime = 0;
  bool shouldBeUp = false;

 private:
  // Private, yet still reached through the base class's virtual call.
  void OnUpdate() override;
  void Turn(bool up, bool instant);
  void OnDone();
};

/// A robot whose mouth is a pattern that scrolls, and whose body rattles, while it speaks.
class SpeakingRobot : public NPC {
 public:
  static void Describe(engine::Type<SpeakingRobot>& type);

  void StartUp() override;
  // Overridden once here and in neither subclass, so both robots stop speaking the same way.
  void OnSpeechEnd() override;

  engine::Ref<engine::MeshRenderer> mouthRenderer;
  float mouthSpeed = 0.1f;
  bool ShouldAnimateMouth = false;
  engine::Vec2 CurrentMouthOffset{0};

 protected:
  void StartSpeaking(float calmRattle, float excitedRattle);
  void AnimateMouth();

 private:
  engine::AssetPtr<engine::Material> mouthMaterial;
};

/// Only talks and bobs.
class MayorRobot_NoLegs : public SpeakingRobot {
 public:
  static void Describe(engine::Type<MayorRobot_NoLegs>& type);

  // Replaces SpeakingRobot's StartUp, which C++ doesn't chain: the base version runs only if this
  // one calls it by name.
  void StartUp() override;
  void OnSpeechStart() override { StartSpeaking(0.025f, 0.075f); }

  Timer danceTimer{0, 0.45f};

 private:
  void OnUpdate() override;
  void DanceUpdate();
};

/// A guard on two sprung legs, which a laser can blow apart and its room can put back together.
class MayorRobot : public SpeakingRobot {
 public:
  static void Describe(engine::Type<MayorRobot>& type);

  void StartUp() override;
  void OnSpeechStart() override { StartSpeaking(0.075f, 0.1f); }
  void OnKicked(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection) override;

  void MoveStart_Walk(movementEnum prevState) override;
  void MoveStart_Jump(movementEnum prevState) override;
  void MoveStart_Fall(movementEnum prevState) override;
  void Ragdoll() override;
  using NPC::Teleport;
  // The using-declaration keeps NPC's other overloads visible, which this override would hide.
  // Default arguments follow the static type, so a call through an NPC pointer takes NPC's
  // defaults and not these.
  void Teleport(engine::Vec2 position, bool forceGround = true, bool setTargetPos = true) override;

  using NPC::WalkTo;
  void WalkTo(engine::Vec2 position, direction forceDirection = direction::none) override;
  void BehaviorStart_StickTo(direction forceDirection = direction::none) override;
  void BehaviorStart_Wander() override;
  void BehaviorStart_Follow(NPC* target) override;

  void Sleep_GoToSleep() override;
  void Sleep_WakeUp() override;

  void Explode(bool instant);
  void ResetAfterExplosion();
  void Alarm_Show(bool instant);
  void Alarm_Hide(bool instant);
  void Disable() { object().SetActive(false); }

  engine::Ref<engine::Transform> cover;
  engine::Ref<engine::Object> particlesWrapper;
  engine::Ref<MayorRobot_Alarm> alarm;
  std::array<engine::Ref<engine::Body>, 2> legs;
  std::array<engine::Ref<engine::Collider>, 2> legsCollider;
  std::array<engine::Ref<engine::SliderJoint>, 2> legsJoint;
  engine::AssetPtr<engine::PhysicsMaterial> physMat_legs;
  engine::AssetPtr<SFX_Object> SFX_RobotKicked, SFX_Explosion;
  engine::LayerMask rayLayer = engine::LayerMask::Of({8, 9, 10, 18, 19, 21});
  float acceleration = 100;
  float horizontalDrag = 1000;

  bool hasExploded = false;
  float speedMultiplier = 1;
  float slopeAngle = 0;
  int kickCount = 0;  ///< Since it last complained.

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void WalkUpdate();
  void JumpUpdate();
  void FallUpdate();
  void TurnUpright(float strength);
  void StickToPosUpdate();
  void WanderUpdate();
  void PickWanderTarget();
  void HoldPosition(engine::Vec2 position, direction forceDirection);
  void SetLayers(int bodyLayer, int legLayer);

  float wander_nextRefresh = 0;
  float stickToPos_nextRefresh = 0;
  movementEnum Sleep_PrevMovement = movementEnum::None;
  // Held apart from StateBeforeExplosion, so that saving one state can't overwrite the other.
  StatePack Sleep_PrevStatePack;
  bool Sleep_WasKine = false;
  bool Sleep_LegsKineBeforeSleep = false;
  StatePack StateBeforeExplosion;
};
