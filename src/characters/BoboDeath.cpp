// Going limp, dying and coming back.

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "services/util/Tween.h"

using namespace engine;

void Bobo::Ragdoll() {
  isRolling = false;
  legSystem->Ragdoll();
  MoveStart_Custom(currentMovementState);
  // Die leaves the body kinematic, and a limp one has to fall.
  bodyRb->SetType(BodyType::Dynamic);
  legSystem->KillKick();
  isWalking = false;
  meshTransform->SetLocalScale(Vec3(1));
  VisualSleep_WakeUp();
}

void Bobo::Kill() { StartSequence(_KillSequence(std::nullopt)); }

void Bobo::Kill(Vec2 SpawnPosition) {
  // Looks for ground within 15 units below the point and, when there is none, uses the point
  // itself. This is settled before the sequence starts.
  StartSequence(_KillSequence(StandingPointBelow(SpawnPosition, 15).value_or(SpawnPosition)));
}

void Bobo::Kill(Ref<Transform> SpawnPosition) { Kill(SpawnPosition->position2()); }

// Without a respawn position the sequence ends with isDead still set and the body kinematic, until
// ResetAfterKill.
Sequence Bobo::_KillSequence(std::optional<Vec2> respawnPos) {
  Die();
  // Counting as a dialogue keeps the pause menu shut while time stands still.
  GameManager::dialogueIsPlaying = true;
  GameManager::SetTimeScale(0);
  // Has to count real time: with the time scale at 0, a wait in game time would not end.
  co_await WaitRealSeconds(Kill_PauseDuration);
  GameManager::SetTimeScale(1);
  if (respawnPos) {
    co_await _FlyTo(*respawnPos);
    Respawn();
  }
  isBeingKilled = false;
  GameManager::dialogueIsPlaying = false;
}

// A scene that changes while he is dying takes the sequence with it: the next one must not stay frozen, nor keep
// the pause menu shut.
void Bobo::OnDestroy() {
  if (isBeingKilled) {
    GameManager::SetTimeScale(1);
    GameManager::dialogueIsPlaying = false;
  }
  TwoLeggedNPC::OnDestroy();
}

void Bobo::Die() {
  // Waking comes first because it may set an expression of its own, which the Act below then
  // replaces.
  VisualSleep_WakeUp();
  currentMovementState = movementEnum::None;
  behaviourState = behaviourEnum::None;
  // With both updates gone, whoever brings him back must start a movement and a behaviour again.
  MovementUpdate = BehaviorUpdate = nullptr;
  isDead = isBeingKilled = true;

  Act(expressionEnum::surprised);
  PlaySound(SFX_Kill_Part1);
  PlayRumble(Rumble_Death);
  KillParticles->Play();
  WearMaterial(KillMaterial);

  bodyCollider->object().SetLayer(Layers::Integer::OnlyIgnoreRaycast);
  Set_BodyMass(1);
  // Kinematic, so that gravity and the forces of Movement leave the flight to _FlyTo. angVelocity
  // is cleared too, since Movement turns it into torque.
  bodyRb->SetType(BodyType::Kinematic);
  StopBody();
  angVelocity = 0;
  isRolling = false;
  legSystem->TuckIn(true);
  LevelSpecific::S->BoboCam->DeathScreenshake(0.4f, 0.5f);
}

Sequence Bobo::_FlyTo(Vec2 destination) {
  const Vec2 start = bodyRb->position();
  // Whole turns are dropped so that he does not unwind them in flight: 750 becomes 30, and -400
  // becomes -40.
  const float startAngle = std::fmod(bodyRb->angle(), 360.f);
  PlaySound(SFX_Kill_Part2);
  co_await OverSteps(Kill_TravelDuration, [&](float t) {
    const float progress = Ease::InOutQuad(t);
    bodyRb->MovePosition(Lerp(start, destination, progress));
    bodyRb->MoveAngle(Lerp(startAngle, 0, progress));
  });
  bodyRb->MovePosition(destination);
  bodyRb->MoveAngle(0);
  // Lets the last move take effect before Respawn makes the body dynamic again.
  co_await NextPhysicsStep;
}

void Bobo::Respawn() {
  FX_KillShake();
  fall_isPanicking = false;
  RestoreBody();
  // Has to follow RestoreBody, which resets the expression.
  Act(expressionEnum::surprised, 0.2f);
  ScreenEffects::S->LaunchPuffParticle(bodyTransform->position());
  PlayerInput();
  MoveStart_Fall(movementEnum::None);
}

// Undoes what Die did to the material, layer, body type and legs, for both ways back. It starts no
// movement or behaviour, so Respawn and ResetAfterKill start a fall after it.
void Bobo::RestoreBody() {
  WearMaterial(custom_bodyMaterial);
  bodyCollider->object().SetLayer(Layers::Integer::Player);
  bodyRb->SetType(BodyType::Dynamic);
  Act(expressionEnum::none);
  legSystem->TuckIn(false);
  isDead = false;
}

void Bobo::StopBody() {
  bodyRb->SetVelocity({0, 0});
  bodyRb->SetAngularVelocity(0);
}

void Bobo::ResetAfterKill(Vec2 pos) {
  if (!isDead) return;
  StopBody();
  bodyTransform->SetPosition2(pos);
  bodyTransform->SetLocalRotation(noRotation);
  // Bounds kept from before the move would still describe the old place.
  ForgetBounds();
  RestoreBody();
  MoveStart_Fall(currentMovementState);
  isBeingKilled = false;
}

void Bobo::ResetAfterKill(Ref<Transform> pos) { ResetAfterKill(pos->position2()); }
