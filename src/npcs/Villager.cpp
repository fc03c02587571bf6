/*
 * Moves a villager's body as a small state machine. On each update the behaviour writes inputs and
 * the current movement reads them; on physics steps Movement turns the result into forces. The
 * MoveStart_ methods install the matching MoveUpdate_ method, and that one watches things such as
 * ground, water and speed to choose the next state. Going to sleep saves the movement, the
 * behaviour and the body type, and waking puts them back.
 */
#include "npcs/Villager.h"

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "npcs/Steering.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "services/util/VeskHelpers.h"

using namespace engine;

namespace {

constexpr float kickReach = 3.5f;
constexpr size_t mostKickCandidates = 10;

}  // namespace

void Villager::Describe(Type<Villager>& type) {
  using V = Villager;
  type.Base<TwoLeggedNPC>().Order(Order::Default);
  type.Field("acceleration", &V::acceleration);
  type.Field("WhatToKick", &V::WhatToKick);
  type.Field("canAnnoyedByKick", &V::canAnnoyedByKick).Field("canAnger", &V::canAnger);
  type.Field("SFX_Kick1", &V::SFX_Kick1).Field("SFX_Kick2", &V::SFX_Kick2).Field("SFX_Kick3", &V::SFX_Kick3);
  type.Action("Dab", &V::Dab);
}
ENGINE_COMPONENT(Villager);

void Villager::StartUp() {
  TwoLeggedNPC::StartUp();
  SetDefaultProperties();
  if (LevelSpecific::S) LevelSpecific::S->VillagersInScene.emplace_back(this);

  originTemp = originPos;
  // Both signs need a value other than 0 before the first step, since kicks and rays multiply by
  // them. Any start orientation but left counts as right.
  velocityDirection = lastAxisHorizontal = startOrientation == direction::left ? -1 : 1;
  legSystem->Flip(ToSign(startOrientation));
  if (dialogueModule && dialogueModule->actionModule) {
    dialogueModule->actionModule->Event_OnTargeted.Add(this, &Villager::OnDetected);
    dialogueModule->actionModule->Event_OnUntargeted.Add(this, &Villager::OnUndetection);
  }
  if (currentMovementState != movementEnum::Walk) return;
  legSystem->Detach();
  SettleOnFirstGround();
}

void Villager::OnDestroy() {
  TwoLeggedNPC::OnDestroy();
  if (LevelSpecific::S) std::erase(LevelSpecific::S->VillagersInScene, Ref(this));
}

void Villager::ResetInputs() {
  TwoLeggedNPC::ResetInputs();
  speedMultiplier = 1;
}

void Villager::OnUpdate() {
  RunBehaviourAndMovement();
  UpdateFacing();
  CheckForSleep();
}

// Forces.

void Villager::Movement() {
  // The flag comes first so that it is used up even when a later test would end the step anyway.
  // The first step after a teleport applies no forces.
  if (std::exchange(hasTeleported, false) || isSleeping || bodyRb->type() == BodyType::Kinematic) return;
  PushHorizontally(acceleration);
  BrakeFall(75);
  const bool walking = currentMovementState == movementEnum::Walk;
  if (walking) Hover(height);
  isStandingUp = walking && bodyRay && std::abs(GapToHeight(height)) < 0.1f;
  if (currentMovementState == movementEnum::Jump || currentMovementState == movementEnum::Fall) {
    legSystem->Update_BendKnees();
  }
  if (currentMovementState == movementEnum::Swim) UpdateLegsSwim(Time::step());
  // The torque is a fifth of the gap between wanted and actual spin: 300 wanted and 100 present
  // give 40. A wanted spin of 0 applies no torque here, rather than braking.
  if (angVelocity != 0) bodyRb->AddTorque((angVelocity - bodyRb->angularVelocity()) * 0.2f);
}

// Walking.

void Villager::MoveStart_Walk(movementEnum prevState) {
  currentMovementState = movementEnum::Walk;
  MovementUpdate = [this] { MoveUpdate_Walk(); };
  temp_surprisedJump = false;
  legSystem->SetBend(true, false);
  legSystem->Regroup();
  legSystem->ForceNextStep();
  if (prevState != movementEnum::Fall) return;
  if (bodyRb->velocity().y < -5) Wiggle({0.2f, 0.25f}, 1.5f, 0.25f);
  PlaySoundHere(SFX_FallBump);
}

void Villager::MoveUpdate_Walk() {
  if (isInWater()) return MoveStart_Swim(movementEnum::Walk);
  UpdateWalkHeight();
  // Leaving the ground takes 0.1 more speed than MoveUpdate_Fall accepts for landing. With a top
  // speed of 6 the villager falls at 6.1 and lands at 6, so it doesn't flicker between the two
  // states at the limit.
  if (!ProbeGround(rayWalk, walkLayer) || std::abs(bodyRb->velocity().x) >= topWalkSpeed + 0.1f) {
    return MoveStart_Fall(movementEnum::Walk);
  }
  slopeAngle = SlopeOf(bodyRay.normal);
  if (!legSystem->isWalking) legSystem->wl_StartLoop();
  FollowGround();
  SlowOnSteepSlope();
  SteerRotationTo(0);
  if (buttonJump) {
    Jump(jumpPower);
  } else if (buttonAction) {
    Kick();
  }
}

void Villager::UpdateWalkHeight() {
  if (isDancing) return DanceUpdate();
  if (isDabbing) return;
  // randomValue shifts both phase and pace, so villagers with different values don't breathe in
  // step. With legsHeight 2 the height swings between 0.03 below default_height and 0.01 above it.
  const float breath = std::sin(5 * randomValue + Time::now() * (randomValue + 2));
  height = default_height - 0.005f * legSystem->legsHeight + breath * 0.01f * legSystem->legsHeight;
}

void Villager::SlowOnSteepSlope() {
  const float steepness = std::abs(slopeAngle);
  if (steepness < 40 || (lastAxisHorizontal < 0) != (slopeAngle < 0)) return;
  speedMultiplier = Ease::OutQuart(Clamp01((steepness - 40) / 40));
}

// In the air.

void Villager::LeaveGround(movementEnum state, void (Villager::*update)()) {
  currentMovementState = state;
  MovementUpdate = [this, update] { (this->*update)(); };
  toFollow = nullptr;
  slopeAngle = 0;
  if (state == movementEnum::Swim) return;
  fallSign = lastAxisHorizontal;
  if (temp_surprisedJump) {
    legSystem->Flip_Opposite();
  } else {
    legSystem->Flip(lastAxisHorizontal);
  }
  legSystem->KillWalk();
  legSystem->SetBend(true, false);
}

void Villager::MoveStart_Jump(movementEnum prevState) {
  LeaveGround(movementEnum::Jump, &Villager::MoveUpdate_Jump);
  PlaySoundHere(SFX_Jump);
  Wiggle({-0.3f, 0.4f}, 1.25f, 0.25f);
  legSystem->Ragdoll();
  // Only a push from ground or water gives speed. A jump entered from another state keeps the
  // velocity it came with.
  if (prevState == movementEnum::Walk || prevState == movementEnum::Swim) ApplyJumpVelocity(temp_jumpHeight);
}

void Villager::MoveUpdate_Jump() {
  SpinThroughAir();
  // Neither ground nor water is tested while rising, so a jump can't end on the floor it has just
  // left.
  if (bodyRb->velocity().y < 0) MoveStart_Fall(movementEnum::Jump);
}

void Villager::MoveStart_Fall(movementEnum) { LeaveGround(movementEnum::Fall, &Villager::MoveUpdate_Fall); }

void Villager::MoveUpdate_Fall() {
  legSystem->ForceBodyType(BodyType::Dynamic, true);
  SpinThroughAir();
  if (isInWater()) return MoveStart_Swim(movementEnum::Fall);
  const bool landed = std::abs(bodyRb->velocity().x) <= topWalkSpeed && FindLanding(bodyBounds().extents().y + 0.3f);
  if (landed) MoveStart_Walk(movementEnum::Fall);
}

void Villager::SpinThroughAir() {
  HurryIfSteering();
  // Rolls the way it flies: at 2 units per second to the right the wanted spin is -120, and a
  // frame of 0.02 seconds covers a fifth of the gap, so from rest it becomes -24. Movement then
  // turns it into torque.
  angVelocity = Lerp(bodyRb->angularVelocity(), -60 * bodyRb->velocity().x, 10 * Time::delta());
  legSystem->SetFootRotation(bodyRb->angle());
  if (buttonAction) Kick();
}

void Villager::HurryIfSteering() {
  if (axisHorizontal != 0) speedMultiplier = AirSpeedMultiplier;
}

// Swimming.

bool Villager::isInWater() const { return bodyCollider->IsTouchingLayers(Layers::Bitwise::Water); }

void Villager::MoveStart_Swim(movementEnum prevState) {
  LeaveGround(movementEnum::Swim, &Villager::MoveUpdate_Swim);
  BeginSwimming(prevState);
  legSystem->SetBend(false, false);
}

void Villager::MoveUpdate_Swim() {
  if (!isInWater()) return MoveStart_Fall(movementEnum::Swim);
  HurryIfSteering();
  legSystem->ForceBodyType(BodyType::Dynamic, true);
  if (cooldown_switchJump_isDone() && buttonJump) {
    cooldown_swimJump = Time::now() + 0.5f;
    Jump(jumpPower, false, movementEnum::Swim);
  } else if (buttonAction) {
    Kick();
  }
}

void Villager::Ragdoll() {
  legSystem->KillKick();
  legSystem->KillWalk();
  legSystem->Ragdoll();
  currentMovementState = movementEnum::None;
  // With no update installed, no movement state looks for ground or water any more. The villager
  // stays limp until a MoveStart_ method is called, as OnKicked does.
  MovementUpdate = nullptr;
  bodyRb->SetType(BodyType::Dynamic);
  isWalking = false;
}

// Kicking.

void Villager::Kick(KickModule* kickM) {
  // Without a given module it looks for one nearby. Finding none still starts the kick, with null.
  legSystem->StartSequence(legSystem->_Kick(kickM ? kickM : FindKickableObject()));
}

KickModule* Villager::FindKickableObject() {
  const Vec2 position = bodyRb->position();
  // Anything whose top lies below this line is too low to kick: with the body's top at 5 and
  // default_height 3, the line is at 2.1.
  const float footLevel = bodyBounds().max.y - (default_height - 0.1f);
  std::vector<Collider*> candidates = Physics::OverlapCircle(position, kickReach, kickLayer);
  candidates.resize(std::min(candidates.size(), mostKickCandidates));
  for (const Collider* candidate : candidates) {
    const Rect bounds = candidate->bounds();
    Body* body = candidate->body();
    if (!body || body == bodyRb.get() || bounds.max.y < footLevel) continue;
    if (!VeskHelpers::IsInFront(position.x, bounds.center().x, lastAxisHorizontal, 0.25f)) continue;
    if (KickModule* module = KickModuleOf(*body)) return module;
  }
  return nullptr;
}

KickModule* Villager::KickModuleOf(Body& body) const {
  auto& known = LevelSpecific::S->kmInScene;
  if (const auto found = known.find(&body); found != known.end()) return found->second.get();
  KickModule* module = body.object().GetInChildren<KickModule>();
  if (module) known[&body] = module;
  return module;
}

// Sleeping.

void Villager::CheckForSleep() {
  if (Steering::ShouldFallAsleep(*this)) Sleep_GoToSleep();
}

void Villager::Sleep_GoToSleep() {
  // These values have to be read before FallAsleep, which overwrites the states and makes the body
  // kinematic.
  movementBeforeSleep = currentMovementState;
  statePackBeforeSleep = GetStatePack();
  wasKineBeforeSleep = bodyRb->type() == BodyType::Kinematic;
  Steering::FallAsleep(*this);
  legSystem->Freeze();
  legSystem->Sleep();
  if (autoJuicer) autoJuicer->KillAll();
}

void Villager::Sleep_WakeUp() {
  legSystem->WakeUp();
  legSystem->UnFreeze();
  Steering::WakeUp(*this, wasKineBeforeSleep);
  // The pack may differ from the one saved: StartLastingBehaviour swaps in a behaviour that was
  // ordered during sleep.
  SetStatePack(statePackBeforeSleep);
  currentMovementState = movementBeforeSleep;
}
