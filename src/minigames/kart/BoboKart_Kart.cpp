/*
 * Reads the driver's axes every frame and turns them into forces every physics step. OnUpdate also
 * poses the visible wheels, easing them towards the heights that Suspend last stored. In the
 * physics step all four wheels are sprung first, because Drive needs to know whether one of them
 * touches the ground.
 */
#include "minigames/kart/BoboKart_Kart.h"

#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Space.h"

using namespace engine;

namespace {

constexpr int driver = 0;
constexpr float steeringLock = 25;  ///< Degrees of the front wheels at full steering.
// Share of the remaining gap closed per second, before clamping: at 1/60 s a wheel covers a
// quarter of it, so full lock goes from 0 to 6.25 degrees in the first frame.
constexpr float wheelFollowing = 15;
constexpr float bodyRayLength = 5;

}  // namespace

void BoboKart_Kart::Wheel::Describe(Type<Wheel>& type) {
  type.Required("transform", &Wheel::transform)
      .Required("origin", &Wheel::origin)
      .Field("suspensionRatio", &Wheel::suspensionRatio)
      .Field("desiredPosition", &Wheel::desiredPosition);
}

void BoboKart_Kart::Describe(Type<BoboKart_Kart>& type) {
  type.Required("rb", &BoboKart_Kart::rb)
      .Required("transform_body", &BoboKart_Kart::transform_body)
      .Required("transform_centerOfMass", &BoboKart_Kart::transform_centerOfMass)
      .Required("layer_ground", &BoboKart_Kart::layer_ground)
      .Required("wheel_FL", &BoboKart_Kart::wheel_FL)
      .Required("wheel_FR", &BoboKart_Kart::wheel_FR)
      .Required("wheel_BL", &BoboKart_Kart::wheel_BL)
      .Required("wheel_BR", &BoboKart_Kart::wheel_BR)
      .Field("maxSpeed", &BoboKart_Kart::maxSpeed)
      .Field("steering_speed", &BoboKart_Kart::steering_speed)
      .Field("wheel_maxDistance", &BoboKart_Kart::wheel_maxDistance)
      .Field("wheel_radius", &BoboKart_Kart::wheel_radius)
      .Field("suspension_force", &BoboKart_Kart::suspension_force)
      .Field("suspension_drag", &BoboKart_Kart::suspension_drag)
      .Field("gravityForce", &BoboKart_Kart::gravityForce)
      .Action("ResetInputs", &BoboKart_Kart::ResetInputs);
}
ENGINE_COMPONENT(BoboKart_Kart);

void BoboKart_Kart::OnStart() {
  // Read once, so moving the marker later does not shift the balance.
  rb->SetCenterOfMass(transform_centerOfMass->localPosition());
  PlayerManager::S->Event_OnControllerChanged.Add(this, &BoboKart_Kart::OnControllerChanged);
}

void BoboKart_Kart::OnControllerChanged(int player) {
  if (player == driver) usingGamepad = PlayerManager::S->GetPlayer(driver).isJoystick();
}

void BoboKart_Kart::ResetInputs() { axis_horizontal = axis_vertical = 0; }

void BoboKart_Kart::OnUpdate() {
  ResetInputs();
  ReadInputs();
  TurnWheels();
}

void BoboKart_Kart::ReadInputs() {
  const InputPlayer& player = PlayerManager::S->GetPlayer(driver).player();
  if (usingGamepad) {
    // Both buttons held cancel out to 0.
    axis_vertical = (player.GetButton(InputWorld::Jump) ? 1.f : 0.f) - (player.GetButton(InputWorld::Roll) ? 1.f : 0.f);
  } else {
    axis_vertical = player.GetAxis(InputWorld::Vertical);
  }
  axis_horizontal = player.GetAxis(InputWorld::Horizontal);
}

void BoboKart_Kart::TurnWheels() {
  // Clamped so that a slow frame lands on the goal and does not swing past it.
  const float follow = Clamp01(Time::delta() * wheelFollowing);
  wheel_currentAngle += (axis_horizontal * steeringLock - wheel_currentAngle) * follow;
  for (const Wheel* front : {&wheel_FL, &wheel_FR}) front->transform->SetLocalEuler({0, wheel_currentAngle, 0});
  for (const Wheel* wheel : {&wheel_FL, &wheel_FR, &wheel_BL, &wheel_BR}) {
    const Vec3 resting(0, wheel->desiredPosition, 0);
    wheel->transform->SetLocalPosition(Lerp(wheel->transform->localPosition(), resting, follow));
  }
}

void BoboKart_Kart::OnPhysicsStep() {
  bool onGround = false;
  // The |= has no short circuit, so every wheel gets its spring force even after one has touched;
  // || would skip the rest.
  for (Wheel* wheel : {&wheel_FL, &wheel_FR, &wheel_BR, &wheel_BL}) onGround |= Suspend(*wheel);
  Drive(onGround);
}

// Casts the wheel's ray and stores the result for TurnWheels. On a miss the contact point, normal
// and distance keep their last values, so they only count while isTouchingGround is true.
bool BoboKart_Kart::Suspend(Wheel& wheel) const {
  const Transform& origin = *wheel.origin;
  const std::optional<SpaceHit> hit = Space::Raycast(origin.position(), -origin.up(), wheel_maxDistance, layer_ground);
  wheel.isTouchingGround = hit.has_value();
  if (!hit) {
    wheel.suspensionRatio = 0;
    wheel.desiredPosition = -wheel_maxDistance + wheel_radius;
    const float side = rb->transform().position().y > origin.position().y ? 1.f : -1.f;
    rb->AddForceAt(origin.up() * gravityForce * side, origin.position());
    return false;
  }
  wheel.distanceToGround = hit->distance;
  wheel.contactPoint = hit->point;
  wheel.contactNormal = hit->normal;
  // The wheel's centre sits one radius above the ground: a hit at 0.75 with radius 0.25 gives
  // -0.5.
  wheel.desiredPosition = -hit->distance + wheel_radius;
  // Runs from 0 at the ray's full reach to 1 at its origin, so the spring pushes harder the closer
  // the ground is: 0.75 of a reach of 1 gives 0.25.
  wheel.suspensionRatio = 1 - hit->distance / wheel_maxDistance;
  const Vec3 spring = hit->normal * (wheel.suspensionRatio * suspension_force);
  // The drag opposes the whole velocity at the contact, so it damps sliding and rolling as well as
  // bouncing.
  rb->AddForceAt(spring - rb->VelocityAt(hit->point) * suspension_drag, hit->point);
  return true;
}

void BoboKart_Kart::Drive(bool onGround) const {
  Vec3 forward = transform_body->forward();
  if (onGround) {
    const std::optional<SpaceHit> ground =
        Space::Raycast(transform_body->position(), -transform_body->up(), bodyRayLength, layer_ground);
    // Takes out the part of forward that points into or out of the ground, so the push follows the
    // slope. The result is not normalized: forward (0, 0, 1) on a normal of (0, 0.8, 0.6) becomes
    // (0, -0.48, 0.64), a push of 0.8.
    if (ground) forward -= ground->normal * glm::dot(forward, ground->normal);
  }
  if (axis_vertical != 0) rb->AddForce(forward * (axis_vertical * maxSpeed));
  // Multiplying by the throttle means the kart cannot turn without it, and that the turn flips in
  // reverse.
  rb->AddRelativeTorque(up * (axis_horizontal * steering_speed * axis_vertical));
}
