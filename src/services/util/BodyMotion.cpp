/*
 * Small components that act on one physics body: some set its velocity or spin over and over, one
 * puts it to sleep at the start, and one returns it to where it first came to rest. BodyDriver
 * finds the body on creation, so that the others have it in their later callbacks.
 */
#include "services/util/BodyMotion.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "services/util/CustomBounds.h"
#include "services/util/VisibilityDetector.h"

void BodyDriver::Describe(engine::Type<BodyDriver>& type) { type.Field("rb", &BodyDriver::rb); }

void BodyDriver::Validate(engine::Problems& problems) const {
  // Accepts the same two sources that OnCreate uses; a body named as rb wins over the object's
  // own.
  if (!rb && !object().Get<engine::Body>()) problems.Add("needs a Body on its object, or one named as 'rb'");
}

void BodyDriver::OnCreate() {
  if (!rb) rb = object().Get<engine::Body>();
}

void ConstantAngVelo::Describe(engine::Type<ConstantAngVelo>& type) {
  type.Base<BodyDriver>()
      .Field("angularVelocity", &ConstantAngVelo::angularVelocity)
      .Required("rendo", &ConstantAngVelo::rendo);
}
ENGINE_COMPONENT(ConstantAngVelo);

void ConstantAngVelo::OnPhysicsStep() {
  // While the renderer is out of view the spin is not renewed, and physics alone decides it.
  if (rendo->isVisible()) rb->SetAngularVelocity(angularVelocity);
}

void ConstantRotation::Describe(engine::Type<ConstantRotation>& type) {
  type.Base<BodyDriver>().Field("rotation", &ConstantRotation::rotation).Shorthand("rotation");
}
ENGINE_COMPONENT(ConstantRotation);

void ConstantRotation::OnUpdate() { rb->SetAngularVelocity(rotation); }

void ConstantVelocity::Describe(engine::Type<ConstantVelocity>& type) {
  type.Base<BodyDriver>().Field("velocity", &ConstantVelocity::velocity).Shorthand("velocity");
}
ENGINE_COMPONENT(ConstantVelocity);

// Set again on every step, so gravity, drag or a collision cannot change the speed for long.
void ConstantVelocity::OnPhysicsStep() { rb->SetVelocity(velocity); }

void SleepOnStart::Describe(engine::Type<SleepOnStart>& type) { type.Base<BodyDriver>(); }
ENGINE_COMPONENT(SleepOnStart);

void SleepOnStart::OnStart() { rb->Sleep(); }

void RigidbodyResetter::Describe(engine::Type<RigidbodyResetter>& type) {
  type.Base<BodyDriver>()
      .Required("visibilityDetector", &RigidbodyResetter::visibilityDetector)
      .Required("customBounds", &RigidbodyResetter::customBounds);
}
ENGINE_COMPONENT(RigidbodyResetter);

void RigidbodyResetter::OnStart() {
  // The event tells only of changes, so the state at the start has to be read here.
  isVisible = visibilityDetector->isVisible;
  visibilityDetector->Event_OnVisibilityChange.Add(
      this, [this](bool visible) { visible ? SetToVisible() : SetToInvisible(); });
}

void RigidbodyResetter::SetToInvisible() {
  isVisible = false;
  SetEnabled(true);
}

void RigidbodyResetter::OnUpdate() {
  constexpr float refreshInterval = 3;
  if (!hasBeenSetup) {
    // The pose to return to is taken once, when the body first sleeps. Until then the component
    // stays enabled and asks again on each update.
    if (!rb->sleeping()) return;
    resetPosition = rb->position();
    resetRotation = rb->angle();
    hasBeenSetup = true;
  }
  // Out of view, attempts are at least 3 seconds apart: one that fails at time 10 is repeated from
  // 13.
  if (!isVisible && engine::Time::now() < NextRefresh) return;
  NextRefresh = engine::Time::now() + refreshInterval;
  if (!isVisible) {
    // The body would be seen popping into place, so it waits for the next attempt.
    if (customBounds->isVisibleAtProjectedPoint(resetPosition)) return;
    rb->SetPosition(resetPosition);
    rb->SetAngle(resetRotation);
  }
  // Reached once the body is back or in view; SetToInvisible enables the updates again.
  SetEnabled(false);
}
