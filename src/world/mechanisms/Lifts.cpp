/*
 * Moves platforms and a water column between a bottom and a top stop. Lift owns the shared flow:
 * it places the lift at creation, subscribes to the switch, and runs each trip as a sequence of
 * Depart, repeated Advance calls and a final Place. The kinds override those three steps. A change
 * of direction stops the running trip and starts another from wherever the lift is.
 */
#include "world/mechanisms/Lifts.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

// Sets only the height: x is kept, and z becomes 1.
void Stretch(Transform& column, float scaleY) { column.SetLocalScale({column.localScale().x, scaleY, 1}); }

}  // namespace

void Lift::Describe(Type<Lift>& type) {
  type.Base<ActivableByButton>()
      .Field("selfTransform", &Lift::selfTransform)
      .Field("maxHeight", &Lift::maxHeight)
      .Field("StartUp", &Lift::StartUp)
      .Action("Ascend", &Lift::Ascend)
      .Action("Descend", &Lift::Descend)
      .Action("InverseStartPosition", &Lift::InverseStartPosition);
}

void Lift::OnCreate() {
  // Must come before Place, which measures from this transform.
  if (!selfTransform) selfTransform = &transform();
  Place(StartUp);
}

void Lift::OnStart() {
  RequireButton();
  // Matches the placed position, so a call for the stop it already stands at is ignored by Head.
  shouldAscend = StartUp;
  // For a lift that starts at the top the handlers are swapped: switching on lowers it and
  // switching off raises it.
  Follow(this, StartUp ? &Lift::Descend : &Lift::Ascend, StartUp ? &Lift::Ascend : &Lift::Descend);
}

void Lift::InverseStartPosition() {
  StartUp = !StartUp;
  Place(StartUp);
}

void Lift::Head(bool upwards) {
  // Repeated calls for the same direction don't restart the trip.
  if (shouldAscend == upwards) return;
  shouldAscend = upwards;
  // Two sequences must not drive the same lift at once. The stopped one never reaches its Place,
  // so the lift doesn't jump to the old stop.
  trip_.Stop();
  trip_ = StartSequence(_Travel());
}

Sequence Lift::_Travel() {
  Depart();
  for (bool arrived = false; !arrived;) {
    arrived = Advance();
    co_await NextPhysicsStep;
  }
  // Advance reports arrival a little early; this closes the remaining gap exactly.
  Place(shouldAscend);
}

void PlatformLift::Describe(Type<PlatformLift>& type) {
  type.Base<Lift>().Required("platformRB", &PlatformLift::platformRB).Field("maxSpeed", &PlatformLift::maxSpeed);
}

Vec2 PlatformLift::StopPosition(bool top) const {
  // Measured along the transform's own up axis, so a tilted lift travels along its tilt.
  return XY(selfTransform->position() + selfTransform->up() * (top ? maxHeight : 0));
}

bool PlatformLift::Advance() {
  const Vec2 gap = StopPosition(shouldAscend) - platformRB->position();
  // Full speed until near the stop, then slower with the gap. With a maxSpeed of 6, a vertical gap
  // of 1 gives 6, 0.1 gives 3, and 0.003 gives 0.09, which counts as arrived.
  const float speed = glm::length(glm::clamp(gap * 30.f, -maxSpeed, maxSpeed));
  if (speed <= 0.1f) return true;
  // The length above has no sign, so the direction comes from shouldAscend.
  platformRB->SetVelocity(XY(selfTransform->up()) * (shouldAscend ? speed : -speed));
  return false;
}

void PlatformLift::Place(bool atTop) {
  // Without this the body would keep the velocity of its last step and move past the stop.
  platformRB->SetVelocity({0, 0});
  platformRB->SetPosition(StopPosition(atTop));
}

void Elevator::Describe(Type<Elevator>& type) {
  type.Base<PlatformLift>()
      .Required("screenRenderer", &Elevator::screenRenderer)
      .Field("upArrow", &Elevator::upArrow)
      .Field("downArrow", &Elevator::downArrow)
      .Field("noArrow", &Elevator::noArrow);
}
ENGINE_COMPONENT(Elevator);

void Elevator::Depart() { screenRenderer->material = shouldAscend ? upArrow : downArrow; }

void Elevator::Place(bool atTop) {
  PlatformLift::Place(atTop);
  // Runs at creation as well as on arrival, so the screen shows an arrow only during a trip.
  screenRenderer->material = noArrow;
}

void ButtonElevator::Describe(Type<ButtonElevator>& type) {
  type.Base<PlatformLift>()
      .Required("belowPart", &ButtonElevator::belowPart)
      .Required("littlePlatformRend", &ButtonElevator::littlePlatformRend)
      .Required("belowPlatformRend", &ButtonElevator::belowPlatformRend)
      .Field("littlePlatformMat", &ButtonElevator::littlePlatformMat)
      .Field("belowPlatformMat", &ButtonElevator::belowPlatformMat)
      .Field("SafetyCollider", &ButtonElevator::SafetyCollider);
}
ENGINE_COMPONENT(ButtonElevator);

void ButtonElevator::OnStart() {
  Lift::OnStart();
  littlePlatformRend->material = littlePlatformMat;
  belowPlatformRend->material = belowPlatformMat;
}

void ButtonElevator::Depart() {
  // On for the length of a trip only. After a reversal the new trip's Depart sets it again, and
  // Place clears it.
  if (SafetyCollider) SafetyCollider->SetEnabled(true);
}

bool ButtonElevator::Advance() {
  // The column scales by half the platform's distance, so 4 units up gives 2. Place uses the same
  // ratio, which avoids a jump on arrival.
  Stretch(*belowPart, glm::distance(platformRB->position(), selfTransform->position2()) * 0.5f);
  return PlatformLift::Advance();
}

void ButtonElevator::Place(bool atTop) {
  PlatformLift::Place(atTop);
  Stretch(*belowPart, atTop ? maxHeight * 0.5f : 0);
  if (SafetyCollider) SafetyCollider->SetEnabled(false);
}

void WaterFountain::Describe(Type<WaterFountain>& type) {
  type.Base<Lift>().Required("particles", &WaterFountain::particles).Field("speed", &WaterFountain::speed);
}
ENGINE_COMPONENT(WaterFountain);

void WaterFountain::OnStart() {
  Lift::OnStart();
  // Place stops the particles at the bottom but doesn't start them at the top, so a fountain that
  // begins raised starts them here.
  if (StartUp) particles->Play();
}

void WaterFountain::Depart() {
  // On the way down they keep playing until Place stops them at the bottom.
  if (shouldAscend) particles->Play();
}

bool WaterFountain::Advance() {
  const float height = selfTransform->localScale().y;
  const float target = shouldAscend ? maxHeight : 0;
  if (std::abs(target - height) <= 0.1f) return true;
  // Never passes the target: at a speed of 5 and a step of 0.02 the height changes by 0.1 at most.
  Stretch(*selfTransform, MoveTowards(height, target, speed * Time::step()));
  return false;
}

void WaterFountain::Place(bool atTop) {
  Stretch(*selfTransform, atTop ? maxHeight : 0);
  if (!atTop) particles->Stop();
}
