// Most forces are scaled by the step's length as well as integrated over it, and the tuning values are chosen for that.

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/TwoLeggedNPC.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {
constexpr float springSag = 0.18f;  ///< How far the body's own weight stretches the hover spring.
}

void TwoLeggedNPC::PushHorizontally(float acceleration, float speedFactor) {
  const float dt = Time::step();
  const float limit = maxSpeed * speedMultiplier * speedFactor;
  const float speed = bodyRb->velocity().x;
  topWalkSpeed = maxSpeed * AirSpeedMultiplier * speedFactor;
  if (toFollow) {
    const float groundSpeed = toFollow->velocity().x;
    bodyRb->AddForce({(groundSpeed - speed + axisHorizontal * limit) / dt, 0});
    topWalkSpeed += maxSpeed + std::abs(groundSpeed);
    return;
  }
  // A body that was flung is braked gently, so that it flies.
  const bool flung = std::abs(speed) - 2 > limit;
  const float clampedDrag = flung ? -speed * 100 + axisHorizontal * 25 : horizontalDrag * Clamp(-speed, -limit, limit);
  bodyRb->AddForce({dt * clampedDrag, 0});
  Drive(acceleration, limit, dt * clampedDrag);
}

void TwoLeggedNPC::BrakeFall(float drag) {
  const float rise = bodyRb->velocity().y;
  if (rise < 0) bodyRb->AddForce({0, Time::step() * -rise * drag});
}

float TwoLeggedNPC::GapToHeight(float targetHeight) const {
  return targetHeight - std::abs(bodyRay.point.y - bodyBounds().max.y);
}

void TwoLeggedNPC::Hover(float targetHeight) {
  // A body that has found no ground has no height to spring to.
  if (!bodyRay) return;
  PushHoverSpring(GapToHeight(targetHeight) + springSag + (toFollow ? 0.1f * toFollow->velocity().y : 0));
  if (Body* ground = bodyRay.collider->body()) ground->AddForceAt(Physics::gravity * bodyRb->mass(), bodyRay.point);
}

void TwoLeggedNPC::SettleOnFirstGround() {
  if (!ProbeGround(rayWalk, walkLayer) || std::abs(bodyRb->velocity().x) >= maxSpeed * AirSpeedMultiplier) return;
  const float gap = GapToHeight(height + std::min(axisVertical, 0.f) * 1.75f);
  isStandingUp = std::abs(gap) < 0.1f;
  PushHoverSpring(gap + 0.3f);
}

void TwoLeggedNPC::PushHoverSpring(float stretch) {
  bodyRb->AddForce({0, Time::step() * (stretch * hoverForce - bodyRb->velocity().y * hoverDamping)});
}

void TwoLeggedNPC::BeginSwimming(movementEnum prevState) {
  cooldown_swimJump = Time::now() + 0.25f;
  PlaySoundHere(SFX_WaterSplash);
  swimAnimationSpeedLerp = swimAnimation_jumpLerp = prevState == movementEnum::Jump ? 1 : 0;
}

void TwoLeggedNPC::UpdateLegsSwim(float timeStep) {
  swimAnimation_jumpLerp = std::max(swimAnimation_jumpLerp - timeStep, 0.f);
  swimAnimationSpeedLerp = Lerp(swimAnimationSpeedLerp, std::abs(axisHorizontal) + 1, 2 * timeStep);
  swimAnimationTime += timeStep * swimAnimationSpeed * swimAnimationSpeedLerp * (swimAnimation_jumpLerp + 1);
  legSystem->legs[0]->Update_Swim(*this, swimAnimationTime);
  legSystem->legs[1]->Update_Swim(*this, swimAnimationTime + 180);
  SteerRotationTo(-40 * axisHorizontal);
}

void TwoLeggedNPC::SteerRotationTo(float degrees) { angVelocity = stabiPower * DeltaAngle(bodyRb->angle(), degrees); }
