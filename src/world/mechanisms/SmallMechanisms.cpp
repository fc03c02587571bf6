/*
 * Gives three small effects to things that follow a switch: spinning a body, turning a collider
 * off and on, and shifting a texture. Each one hands a pair of handlers to Follow when it starts,
 * one for on and one for off. The spinner alone needs physics steps, so it is enabled just while
 * it spins.
 */
#include "world/mechanisms/SmallMechanisms.h"

#include "characters/interaction/ActionHook.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

using namespace engine;

void ActivableSpinner::Describe(Type<ActivableSpinner>& type) {
  type.Base<ActivableByButton>()
      .Required("rb", &ActivableSpinner::rb)
      .Field("maxVelocity", &ActivableSpinner::maxVelocity)
      .Field("accelerationSpeed", &ActivableSpinner::accelerationSpeed);
}
ENGINE_COMPONENT(ActivableSpinner);

void ActivableSpinner::OnStart() {
  SetEnabled(false);
  RequireButton();
  Follow(this, &ActivableSpinner::Activate, &ActivableSpinner::Deactivate);
}

void ActivableSpinner::Deactivate(bool) {
  // No step touches the velocity once the component is disabled, so it has to be zeroed here.
  rb->SetAngularVelocity(0);
  SetEnabled(false);
}

void ActivableSpinner::OnPhysicsStep() {
  // Closes a share of the remaining gap each step: with a step of 0.02 s and the default 30 the
  // share is 0.6, so towards 100 it goes 60, 84, 93.6.
  rb->SetAngularVelocity(Lerp(rb->angularVelocity(), maxVelocity, Time::step() * accelerationSpeed));
}

void ColliderDisabler::Describe(Type<ColliderDisabler>& type) {
  type.Base<ActivableByButton>()
      .Required("collido", &ColliderDisabler::collido)
      .Field("actionHook", &ColliderDisabler::actionHook);
}
ENGINE_COMPONENT(ColliderDisabler);

void ColliderDisabler::OnStart() {
  Follow(this, &ColliderDisabler::DisableCollider, &ColliderDisabler::EnableCollider);
  if (!actionHook) return;
  // Hook and switch drive the same two handlers and nothing counts them, so the collider follows
  // whichever event came last.
  actionHook->ActivationEvent.Add(this, &ColliderDisabler::DisableCollider);
  actionHook->DeactivationEvent.Add(this, &ColliderDisabler::EnableCollider);
}

void ColliderDisabler::DisableCollider(bool) { collido->SetEnabled(false); }

void ColliderDisabler::EnableCollider(bool) { collido->SetEnabled(true); }

void DoubleStateScreen::Describe(Type<DoubleStateScreen>& type) {
  type.Base<ActivableByButton>()
      .Field("OnOffset", &DoubleStateScreen::OnOffset)
      .Field("OffOffset", &DoubleStateScreen::OffOffset)
      .Required("rendo", &DoubleStateScreen::rendo);
}
ENGINE_COMPONENT(DoubleStateScreen);

void DoubleStateScreen::SetOn(bool) { rendo->OwnMaterial()->textureOffset = OnOffset; }

void DoubleStateScreen::SetOff(bool) { rendo->OwnMaterial()->textureOffset = OffOffset; }
