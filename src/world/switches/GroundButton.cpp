/*
 * A plate on a slider joint that acts as a switch, polled in OnUpdate. Reaching the lower limit
 * turns it on and reaching the upper one turns it off; in between it keeps its state, so a
 * half-raised plate stays on. A reusable plate is nudged upwards at intervals while it is on, and
 * a single-use one is frozen where it was pressed.
 */
#include "world/switches/GroundButton.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void GroundButton::Describe(Type<GroundButton>& type) {
  type.Base<BaseButton>()
      .Required("buttonRb", &GroundButton::buttonRb)
      .Required("buttonTransform", &GroundButton::buttonTransform)
      .Required("buttonCollider", &GroundButton::buttonCollider)
      .Required("joint", &GroundButton::joint)
      .Field("ignoreColliders", &GroundButton::ignoreColliders)
      .Field("ignoredColliders", &GroundButton::ignoredColliders)
      .Field("interval", &GroundButton::interval)
      .Field("SFX_ButtonPushed", &GroundButton::SFX_ButtonPushed);
}
ENGINE_COMPONENT(GroundButton);

void GroundButton::OnStart() {
  // Records the starting state for Reset, so it must come before the early return below.
  BaseButton::OnStart();
  if (!ignoreColliders) return;
  for (const Ref<Collider>& ignored : ignoredColliders) Physics::IgnoreCollision(*ignored, *buttonCollider);
}

void GroundButton::OnUpdate() {
  if (!isOn) {
    if (joint->limitState() == SliderJoint::LimitState::Lower) Press();
    return;
  }
  if (!OneUseOnly && Time::now() > nextCheck) {
    buttonRb->AddForce(up2);
    nextCheck = Time::now() + interval;
  }
  if (joint->limitState() == SliderJoint::LimitState::Upper) TurnIt_OFF(false);
}

void GroundButton::Press() {
  TurnIt_ON(false);
  GameManager::SoundSystem->PlayW_SFX(SFX_ButtonPushed, buttonTransform->position2());
  if (!OneUseOnly) {
    nextCheck = Time::now() + interval;
    return;
  }
  buttonRb->SetGravityScale(1);
  // A kinematic body doesn't respond to forces but keeps moving at its set velocity, so both
  // velocities are zeroed to hold the plate still.
  buttonRb->SetType(BodyType::Kinematic);
  buttonRb->SetVelocity({0, 0});
  buttonRb->SetAngularVelocity(0);
}
