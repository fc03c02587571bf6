// The movement states on legs: how each starts, what it does each frame and when it hands over to another.

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionDetector.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "geometry/ScreenEffects.h"
#include "services/util/Layers.h"
#include "services/util/Yields.h"

using namespace engine;

namespace {
constexpr float graceJumpTime = 0.1f;
// Panic starts below -17 and ends above -16.75. At -16.9 neither test passes, so a speed that
// wavers around the limit doesn't switch face and shake on and off every frame.
constexpr float panicStartSpeed = -17;
constexpr float panicEndSpeed = -16.75f;
constexpr float tumblePerSpeed = 90;
constexpr float rollSpinPerSpeed = 90 * 0.8f;
constexpr float crouchDepth = 0.85f;
constexpr float dozeDepth = 0.55f;
}  // namespace

// Wraps the member pointer in a lambda without running it, so the new state's first update comes
// with a later call of MovementUpdate. Entering a state also counts as input for timeOfLastInput.
void Bobo::EnterState(movementEnum state, void (Bobo::*update)()) {
  timeOfLastInput = Time::now();
  currentMovementState = state;
  MovementUpdate = [this, update] { (this->*update)(); };
}

// Clears what ties him to the ground he stood on, so that no old slope or platform acts on him in
// the air or in water.
void Bobo::LeaveGround() {
  toFollow = nullptr;
  slopeAngle = 0;
  ResetPlatform();
}

// fallSign is what LegSystem::Update_BendKnees later hands to the legs as their relative side. A
// ball skips KillWalk because TuckIn has already ended the walk.
void Bobo::PoseLegsForAir() {
  fallSign = lastAxisHorizontal;
  temp_surprisedJump ? legSystem->Flip_Opposite() : legSystem->Flip(lastAxisHorizontal);
  legSystem->SetBend(true, temp_surprisedJump);
  if (!isRolling) legSystem->KillWalk();
}

// A ball stops after the shared part: its legs are tucked in, and regrouping or stepping them
// would disturb that. The landing effects need Fall as the previous state.
void Bobo::MoveStart_Walk(movementEnum prevState) {
  EnterState(movementEnum::Walk, &Bobo::MoveUpdate_Walk);
  EndFallPanic();
  temp_surprisedJump = false;
  if (isRolling) return;

  legSystem->SetBend(true, false);
  legSystem->Regroup();
  legSystem->ForceNextStep();
  legSystem->SetCycleWhenFall(false);
  if (prevState != movementEnum::Fall) return;
  // The squash is kept for harder landings: at -3 he gets sound and rumble alone, at -8 the wiggle
  // as well.
  if (bodyRb->velocity().y < -5) Wiggle({0.2f, 0.25f}, 1.5f, 0.25f);
  PlaySound(SFX_FallBump);
  PlayRumble(Rumble_Land);
}

void Bobo::MoveStart_Jump(movementEnum prevState) {
  EnterState(movementEnum::Jump, &Bobo::MoveUpdate_Jump);
  LeaveGround();
  // Closes the grace window, so the fall that follows this jump can't be used for a second one.
  // MoveStart_Fall reopens it when told that he came from Walk.
  cooldown_graceJump = 0;
  EndFallPanic();
  PlaySound(SFX_Jump);
  PlayRumble(Rumble_Jump);

  PoseLegsForAir();
  if (!isRolling) {
    legSystem->ForceBodyType(BodyType::Dynamic, true);
    Wiggle({-0.3f, 0.4f}, 1.25f, 0.25f);
  }
  legSystem->SetCycleWhenFall(false);

  ApplyJumpVelocity(temp_jumpHeight);
  if (prevState == movementEnum::Walk) RaiseJumpDust();
  if (prevState == movementEnum::Swim) StartSequence(_OutOfWater());
}

// The caller has to pass the previous state, since EnterState has overwritten currentMovementState
// before the tests below run.
void Bobo::MoveStart_Fall(movementEnum prevState) {
  EnterState(movementEnum::Fall, &Bobo::MoveUpdate_Fall);
  LeaveGround();
  PoseLegsForAir();
  if (prevState == movementEnum::Walk) cooldown_graceJump = Time::now() + graceJumpTime;
  // Lets the legs paddle, which Leg::Update_NormalJump does once the fall is faster than 10.
  if (prevState == movementEnum::Walk || prevState == movementEnum::Jump) legSystem->SetCycleWhenFall(true);
  if (prevState == movementEnum::Swim) StartSequence(_OutOfWater());
}

void Bobo::MoveStart_Swim(movementEnum prevState) {
  EnterState(movementEnum::Swim, &Bobo::MoveUpdate_Swim);
  LeaveGround();
  BeginSwimming(prevState);
  // A ball gets its sinking mass here, which Unroll or MoveUpdate_SwimRoll takes back. Upright,
  // the air pose is switched off so that it doesn't compete with the swimming strokes for the
  // feet.
  isRolling ? Set_BodyMass(sinkingMass) : legSystem->SetBend(false, false);
}

void Bobo::MoveStart_Custom(movementEnum prevState) {
  ResetPlatform();
  TwoLeggedNPC::MoveStart_Custom(prevState);
}

// Panic is ended before the handover because UpdateFallPanic runs from the falling and rolling
// updates, which a custom move replaces. Face and shake would otherwise stay on.
void Bobo::CustomMove(Routine updateAction) {
  EndFallPanic();
  timeOfLastInput = Time::now();
  TwoLeggedNPC::CustomMove(std::move(updateAction));
}

// Each handover returns at once, so the rest of the walk doesn't act on a state that has already
// been left.
void Bobo::MoveUpdate_Walk() {
  if (isRolling) return MoveUpdate_WalkRoll();
  if (IsInWater()) return MoveStart_Swim(movementEnum::Walk);
  // The ray meets all obstacles first and the layer is tested afterwards. What lies directly below
  // must itself be walkable; a ray limited to walkLayer would pass through other obstacles to
  // ground behind them.
  const bool hasGround =
      ProbeGround(rayWalk, GameManager::Layer_AllObstacles) && walkLayer.Has(bodyRay.collider->object().layer());
  if (!hasGround || std::abs(bodyRb->velocity().x) >= topWalkSpeed + 0.1f) return MoveStart_Fall(movementEnum::Walk);
  StandOnGround();
  ReadGroundButtons();
}

// Reads the hit that MoveUpdate_Walk has just probed into bodyRay, so it must follow a successful
// probe.
void Bobo::StandOnGround() {
  if (isDancing) DanceUpdate();
  const bool noInput = Approximately(axisHorizontal, 0);
  // WalkNoInput still holds the previous frame's answer here. The first frame with input after a
  // pause therefore forces a step, and later frames of the same walk don't.
  if (WalkNoInput && !noInput) legSystem->ForceNextStep();
  WalkNoInput = noInput;

  LastWalkHit = bodyRay.point;
  SwitchCurrentPlatform(bodyRay.collider);
  slopeAngle = SlopeOf(bodyRay.normal);
  legSystem->wl_StartLoop();
  FollowGround();
  SteerRotationTo(0);
}

// The chain gives at most one action a frame, in the order action, roll, jump, dialogue. A running
// kick blocks action and dialogue but leaves roll and jump open.
void Bobo::ReadGroundButtons() {
  if (buttonAction && !isKicking()) {
    if (!TryAction()) Kick();
  } else if (WantsToSwitchRoll()) {
    SwitchRoll(!isRolling);
  } else if (buttonJump) {
    Jump(jumpPower);
  } else if (buttonDialogue && !isKicking()) {
    actionDetector->ScanForDialogue(this, false, false) ? actionDetector->LaunchDialogue() : Dab();
  }
}

// Sets a wanted spin that Movement later turns into torque. At a horizontal speed of 3 it is -270,
// so he tumbles in the direction of flight.
void Bobo::SteerInAir() {
  angVelocity = -bodyRb->velocity().x * tumblePerSpeed;
  if (!isHooked && axisHorizontal != 0) speedMultiplier = AirSpeedMultiplier;
}

// Covers the rise alone: as soon as the vertical speed is negative, Fall takes over with its
// landing test.
void Bobo::MoveUpdate_Jump() {
  if (isRolling) return MoveUpdate_AirRoll();
  SteerInAir();
  legSystem->SetFootRotation(bodyRb->angle());
  if (IsInWater()) {
    MoveStart_Swim(movementEnum::Jump);
  } else if (buttonAction) {
    ActInAir();
  } else if (WantsToSwitchRoll()) {
    SwitchRoll(!isRolling);
  }
  if (bodyRb->velocity().y < 0) MoveStart_Fall(movementEnum::Jump);
}

void Bobo::MoveUpdate_Fall() {
  if (isRolling) return MoveUpdate_AirRoll();
  SteerInAir();
  if (!isHooked) legSystem->ForceBodyType(BodyType::Dynamic, true);
  legSystem->SetFootRotation(bodyRb->angle());
  UpdateFallPanic();

  // The grace jump is tested before water and landing, so a press within the window wins over
  // both. The dust is raised here because MoveStart_Jump raises it just for a jump out of Walk.
  if (buttonJump && !cooldown_graceJump_isDone()) {
    Jump(jumpPower);
    RaiseJumpDust();
  } else if (buttonAction) {
    ActInAir();
  } else if (WantsToSwitchRoll()) {
    SwitchRoll(!isRolling);
  } else if (IsInWater()) {
    // Done first so that the surprised face and the shake don't follow him into the water.
    EndFallPanic();
    MoveStart_Swim(movementEnum::Fall);
  } else if (CanLand()) {
    MoveStart_Walk(movementEnum::Fall);
  }
}

// Too much sideways speed keeps him falling even above ground. With maxSpeed 5 and a multiplier of
// 1 the limit is 5.5 / 0.75, about 7.3. The probe reaches 0.3 past half his height.
bool Bobo::CanLand() {
  const bool slowEnough = std::abs(bodyRb->velocity().x * 0.75f) < maxSpeed * AirSpeedMultiplier + 0.5f;
  return slowEnough && FindLanding(bodyBounds().extents().y + 0.3f);
}

// Also serves the ball, which branches off first. Upright, he stays in this state while the body
// touches water, and losing that contact starts a fall.
void Bobo::MoveUpdate_Swim() {
  if (isRolling) return MoveUpdate_SwimRoll();
  if (!TouchesWater()) return MoveStart_Fall(movementEnum::Swim);
  SteerInAir();
  legSystem->ForceBodyType(BodyType::Dynamic, true);

  if (buttonJump && cooldown_switchJump_isDone()) {
    cooldown_swimJump = Time::now() + 0.5f;
    Jump(jumpPower, false, movementEnum::Swim);
  } else if (buttonAction) {
    if (!TryAction()) Kick();
  } else if (WantsToSwitchRoll()) {
    SwitchRoll(!isRolling);
  }
}

bool Bobo::TouchesWater() const { return bodyRb->IsTouchingLayers(Layers::Bitwise::Water); }

// Leaving is reported before entering, and CurrentPlatform already holds the new platform during
// both calls. Null on either side skips its call; the same platform again does nothing.
void Bobo::SwitchCurrentPlatform(Ref<Collider> platform) {
  if (platform == CurrentPlatform) return;
  const Ref<Collider> previous = std::exchange(CurrentPlatform, platform);
  if (previous) LevelSpecific::S->ExitSpecialPlatform(this, previous.get());
  if (platform) LevelSpecific::S->EnterSpecialPlatform(this, platform.get());
}

void Bobo::UpdateFallPanic() {
  const float speed = bodyRb->velocity().y;
  if (!fall_isPanicking && speed < panicStartSpeed) Start_FallPanick();
  if (speed > panicEndSpeed) EndFallPanic();
}

void Bobo::Start_FallPanick() {
  fall_isPanicking = true;
  Act(expressionEnum::surprised);
  FX_Shake(0.05f, 0.05f);
}

void Bobo::Stop_FallPanick() {
  fall_isPanicking = false;
  FX_KillShake();
  Act(expressionEnum::none);
}

// The guard matters because Stop_FallPanick resets the expression. Without it, every ordinary
// landing or jump would wipe a face set by something else.
void Bobo::EndFallPanic() {
  if (fall_isPanicking) Stop_FallPanick();
}

// Takes place and direction from whatever hit bodyRay holds, so the ground must have been probed
// before.
void Bobo::RaiseJumpDust() const {
  ScreenEffects::S->LaunchJumpParticle(WithZ(bodyRay.point), WithZ(bodyRay.normal), bodyTransform->position().z);
}

// Waits one second, then up to four more for him to stand upright. Out of the water at time 10, he
// can shake himself dry from 11 and the wait gives up at 15. Swimming again or rolling up ends it
// without the shake.
Sequence Bobo::_OutOfWater() {
  const auto swims = [this] { return currentMovementState == movementEnum::Swim; };
  const auto stands = [this] { return currentMovementState == movementEnum::Walk && isStandingUp; };
  const float dripUntil = Time::now() + 1;
  co_await WaitUntil([&] { return swims() || Time::now() >= dripUntil; });
  const float dryAt = Time::now() + 4;
  co_await WaitUntil([&] { return swims() || isRolling || stands() || Time::now() >= dryAt; });
  if (!stands() || isRolling) co_return;

  Act(expressionEnum::closed, 0.3f);
  PlaySoundHere(SFX_OutOfWater);
  FX_Shake(0.075f, 0.075f, 0.2f);
  ScreenEffects::S->LaunchWaterParticle(WithZ(bodyBounds().center()));
  co_await Yields::WaitForASemiSec;
  meshTransform->SetLocalRotation(noRotation);
}

// Turns what the state updates chose, such as speedMultiplier and angVelocity, into forces for one
// physics step. On a rope the push and the fall brake are left out.
void Bobo::Movement() {
  // After a teleport a rope would fling him back to its hook.
  if (std::exchange(hasTeleported, false)) return DropHook();
  if (!isHooked) {
    PushHorizontally(Acceleration, externalSpeedMultiplier);
    BrakeFall(FallDrag);
  }
  const bool walking = currentMovementState == movementEnum::Walk;
  const bool airborne = currentMovementState == movementEnum::Jump || currentMovementState == movementEnum::Fall;
  if (currentMovementState == movementEnum::Swim) {
    UpdateLegsSwim(Time::step());
  } else if (isRolling && (walking || airborne)) {
    const float slopeSpin = walking ? slopeAngle * 0.1f : 0;
    // Without input the wanted spin is 0, which skips the torque below and lets the ball roll on
    // freely. Moving right at 2 on the flat gives -144.
    angVelocity = axisHorizontal == 0 ? 0 : slopeSpin - bodyRb->velocity().x * rollSpinPerSpeed;
  } else if (walking) {
    // Crouching begins below -0.5 on the axis: -0.75 lowers him by 0.425 and -1 by the full 0.85.
    // While he sleeps, the fixed doze depth replaces it.
    const float crouch = 2 * crouchDepth * std::min(axisVertical + 0.5f, 0.f);
    Hover(height + (visualSleep_isSleeping ? -dozeDepth : crouch));
  }
  isStandingUp = walking;
  // The torque grows with the gap between wanted and actual spin, so it fades as the two meet.
  if (angVelocity != 0) bodyRb->AddTorque(Time::step() * (angVelocity - bodyRb->angularVelocity()) * 2);
}
