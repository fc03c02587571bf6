// The physics step. Most forces are scaled by the step's length as well as integrated over it, and the tuning values
// are chosen for that.

#include "characters/Bobo.h"
#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {
constexpr float springSag = 0.18f;  ///< How far the body's own weight stretches the hover spring.
constexpr float crouchDepth = 0.85f;
constexpr float dozeDepth = 0.55f;
// Rolling right at 5 units a second asks for a spin of -360.
constexpr float rollSpinPerSpeed = 90 * 0.8f;
}  // namespace

void Bobo::Movement() {
  // After a teleport a rope would fling him back to its hook.
  if (std::exchange(hasTeleported, false)) return DropHook();
  const float dt = Time::step();
  const Vec2 velocity = bodyRb->velocity();
  ApplyHorizontalDrive();
  // Brakes the fall in proportion to its speed: falling at 10 with a FallDrag of 75 and a step of
  // 0.02 gives an upward force of 15. On a hook the swing has its own drag.
  if (velocity.y < 0 && !isHooked) bodyRb->AddForce({0, dt * -velocity.y * FallDrag});

  const bool walking = currentMovementState == movementEnum::Walk;
  const bool airborne = currentMovementState == movementEnum::Jump || currentMovementState == movementEnum::Fall;
  if (currentMovementState == movementEnum::Swim) {
    SwimStroke();
  } else if (isRolling && (walking || airborne)) {
    const float slopeSpin = walking ? slopeAngle * 0.1f : 0;
    // Without input the value is 0, which adds no torque below, so the ball spins on freely
    // instead of being braked.
    angVelocity = axisHorizontal == 0 ? 0 : slopeSpin - velocity.x * rollSpinPerSpeed;
  } else if (walking) {
    ApplyHoverSpring();
  }
  isStandingUp = walking;
  // The torque grows with the gap between the wanted and the present spin. SwimStroke sets
  // angVelocity earlier in the same step.
  if (angVelocity != 0) bodyRb->AddTorque(dt * (angVelocity - bodyRb->angularVelocity()) * 2);
}

void Bobo::ApplyHorizontalDrive() {
  const float dt = Time::step();
  const float limit = maxSpeed * speedMultiplier * externalSpeedMultiplier;
  const float speed = bodyRb->velocity().x;
  topWalkSpeed = maxSpeed * AirSpeedMultiplier * externalSpeedMultiplier;
  if (toFollow) {
    const float groundSpeed = toFollow->velocity().x;
    // Dividing by the step lets a body of mass 1 reach the wanted speed in one step. On ground
    // moving at 3, a full push with a limit of 8 gives 11.
    bodyRb->AddForce({(groundSpeed - speed + axisHorizontal * limit) / dt, 0});
    topWalkSpeed += maxSpeed + std::abs(groundSpeed);
    return;
  }
  // On a hook SwingFrom does the pushing; topWalkSpeed has already been updated by then.
  if (isHooked) return;

  // A body that was flung is braked gently, so that it flies.
  const bool flung = std::abs(speed) - 2 > limit;
  // With a limit of 8, flung starts above 10. Between 8 and 10 the ordinary drag acts as if the
  // speed were 8.
  const float clampedDrag = flung ? -speed * 100 + axisHorizontal * 25 : horizontalDrag * Clamp(-speed, -limit, limit);
  bodyRb->AddForce({dt * clampedDrag, 0});
  if (axisHorizontal == 0 || std::abs(speed) >= limit) return;
  // Negative when he pushes against his motion, so turning round is stronger: at 4 of 8 the push
  // is half of Acceleration forwards and one and a half times backwards. The last term below takes
  // back the drag just added, so below the limit drag works only without input.
  const float difference = speed / limit * Sign(axisHorizontal);
  bodyRb->AddForce({axisHorizontal * Acceleration * (1 - difference) - dt * clampedDrag, 0});
}

void Bobo::ApplyHoverSpring() {
  // The upper half of the downward range does nothing. At -0.75 he sinks by 0.425, and at -1 by
  // the full crouchDepth.
  const float crouch = 2 * crouchDepth * std::min(axisVertical + 0.5f, 0.f);
  const float targetHeight = height + (visualSleep_isSleeping ? -dozeDepth : crouch);
  const float groundRise = toFollow ? 0.1f * toFollow->velocity().y : 0;
  PushHoverSpring(targetHeight - DistanceFromTopToGround() + springSag + groundRise);

  if (Body* ground = bodyRay.collider ? bodyRay.collider->body() : nullptr) {
    // The spring holds him up without contact, so his weight is handed to the ground at the point
    // below him.
    ground->AddForceAt({0, -glm::length(Physics::gravity) * bodyRb->mass()}, bodyRay.point);
  }
}

void Bobo::ApplyFirstHoverPush() {
  // The probe comes first, because the distance below is measured from bodyRay.
  if (!ProbeGround(rayWalk, walkLayer) || std::abs(bodyRb->velocity().x) >= maxSpeed * AirSpeedMultiplier) return;
  const float shortfall = height + std::min(axisVertical, 0.f) * 1.75f - DistanceFromTopToGround();
  isStandingUp = std::abs(shortfall) < 0.1f;
  PushHoverSpring(shortfall + 0.3f);
}

// A spring with damping. It also pulls down when the body is too high, and the damping works
// against vertical speed in both directions.
void Bobo::PushHoverSpring(float stretch) {
  bodyRb->AddForce({0, Time::step() * (stretch * hoverForce - bodyRb->velocity().y * hoverDamping)});
}

// Measured from the top of the body, so height says how far its top is above the ground.
float Bobo::DistanceFromTopToGround() const { return std::abs(bodyRay.point.y - bodyBounds().max.y); }

void Bobo::SwimStroke() {
  const float dt = Time::step();
  swimAnimation_jumpLerp = std::max(swimAnimation_jumpLerp - dt, 0.f);
  // The stroke drifts towards normal speed at rest and double speed at a full push.
  swimAnimationSpeedLerp = Lerp(swimAnimationSpeedLerp, std::abs(axisHorizontal) + 1, 2 * dt);
  swimAnimationTime += dt * swimAnimationSpeed * swimAnimationSpeedLerp * (swimAnimation_jumpLerp + 1);
  legSystem->legs[0]->Update_Swim(*this, swimAnimationTime);
  // Half a turn behind the other leg, so the two paddle in opposition.
  legSystem->legs[1]->Update_Swim(*this, swimAnimationTime + 180);
  SteerRotationTo(-40 * axisHorizontal);
}

// Takes the shorter way round, so 350 to 0 is 10 and not -350. It only sets the wanted spin, which
// Movement applies.
void Bobo::SteerRotationTo(float degrees) { angVelocity = stabiPower * DeltaAngle(bodyRb->angle(), degrees); }
