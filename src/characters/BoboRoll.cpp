// Rolling up into a ball, and each movement state as a ball.

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/face/Expression.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

// Requests within 0.17 seconds of the last switch are dropped. isRolling must change before RollUp
// or Unroll runs, because the states they start branch on it.
void Bobo::SwitchRoll(bool ShouldRoll) {
  if (!cooldown_switchRoll_isDone()) return;
  isRolling = ShouldRoll;
  legSystem->TuckIn(ShouldRoll);
  ShouldRoll ? RollUp() : Unroll();
  // UnrollIfReleased reads this flag, so setting it keeps the switch itself from counting as a
  // release.
  buttonRoll = true;
  cooldown_switchRoll = Time::now() + 0.17f;
}

// Goes through Fall even from the ground; MoveUpdate_AirRoll then finds the ground and moves on to
// Walk as a ball.
void Bobo::RollUp() {
  MoveStart_Fall(movementEnum::Walk);
  Wiggle({-0.1f, 0.2f}, 1.25f, 0.25f);
  if (autoJuicer) {
    autoJuicer->Launch_Rotation({0, 0, 360.f * velocityDirection}, 0.5f, AutoJuicer::EasingTypes::QUAD_OUT);
  }
  PlaySound(SFX_RollOn);
}

// On dry ground he hops up at half jump power. Elsewhere he falls with None as the previous state,
// which opens no grace jump and starts no _OutOfWater.
void Bobo::Unroll() {
  if (currentMovementState == movementEnum::Walk && !TouchesWater()) {
    Jump(jumpPower * 0.5f, true);
  } else {
    MoveStart_Fall(movementEnum::None);
    Wiggle({-0.3f, 0.4f}, 1.25f, 0.25f);
  }
  PlaySound(SFX_RollOff);
  Reset_RigidbodyMass();
}

// True means the state has already changed, so a caller with more to do must stop there.
bool Bobo::UnrollIfReleased() {
  if (buttonRoll || !cooldown_switchRoll_isDone()) return false;
  SwitchRoll(false);
  return true;
}

void Bobo::MoveUpdate_WalkRoll() {
  if (!ProbeGround(rayWalk - bodyBounds().extents().y, walkLayer)) return MoveStart_Fall(movementEnum::Walk);
  slopeAngle = Angle(bodyRay.normal, up2);
  angVelocity = 0;
  speedMultiplier = RollSpeedMultiplier;
  FollowGround();
  RumbleOverGround();
  UnrollIfReleased();
}

/// The ball thumps each time its top or its bottom comes round to the ground.
void Bobo::RumbleOverGround() {
  const Vec2 top = XY(bodyTransform->up());
  const float reach = bodyMesh->mesh->bounds().rect().extents().y + 0.3f;
  RayHit ground;
  const bool touches = CastFromBody(top, reach, walkLayer, ground) || CastFromBody(-top, reach, walkLayer, ground);
  // Keeps the last frame's contact for comparison. Contact over three frames of no, yes, yes gives
  // one thump, on the second.
  const bool touched = std::exchange(rollRotationGround, touches);
  if (!touches) return;
  SwitchCurrentPlatform(ground.collider);
  if (touched) return;
  PlaySound(SFX_Rolling, std::min(1.f, std::abs(bodyRb->velocity().x / maxSpeed)));
  PlayRumble(Rumble_OnRoll);
}

void Bobo::MoveUpdate_AirRoll() {
  // Removes the panic's face and shake from a ball but leaves the flag set, so UpdateFallPanic
  // doesn't start them again during the same fall.
  if (currentMovementState == movementEnum::Fall && fall_isPanicking) {
    Act(expressionEnum::none);
    FX_KillShake();
  }
  speedMultiplier = 1.2f;
  UpdateFallPanic();
  if (UnrollIfReleased()) return;
  if (TouchesWater()) {
    EndFallPanic();
    MoveStart_SwimRoll();
  } else if (bodyCollider->IsTouchingLayers(walkLayer) && FindLanding(bodyBounds().height() + 0.1f)) {
    MoveStart_Walk(movementEnum::Fall);
  }
}

void Bobo::MoveStart_SwimRoll() {
  // MoveUpdate_Swim passes on to MoveUpdate_SwimRoll for as long as isRolling holds.
  EnterState(movementEnum::Swim, &Bobo::MoveUpdate_Swim);
  LeaveGround();
  Set_BodyMass(sinkingMass);
  PlaySoundHere(SFX_WaterSplash);
}

void Bobo::MoveUpdate_SwimRoll() {
  speedMultiplier = RollSpeedMultiplier;
  // Unrolling has already reset the mass and started a new state, so nothing below may run after
  // it.
  if (UnrollIfReleased() || TouchesWater()) return;
  Reset_RigidbodyMass();
  MoveStart_Fall(movementEnum::Swim);
}
