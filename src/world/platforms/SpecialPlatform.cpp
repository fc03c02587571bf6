/*
 * Turns reports of players entering and leaving colliders into events for one chosen collider, and
 * counts who is on it. The platform registers itself with LevelSpecific at the start and
 * unregisters on request or when destroyed.
 */
#include "world/platforms/SpecialPlatform.h"

#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

using namespace engine;

void SpecialPlatform::Describe(Type<SpecialPlatform>& type) {
  type.Required("collido", &SpecialPlatform::collido)
      .Field("OneTimeOnly", &SpecialPlatform::OneTimeOnly)
      .Field("ActivationEvent", &SpecialPlatform::ActivationEvent)
      .Field("DeactivationEvent", &SpecialPlatform::DeactivationEvent);
}
ENGINE_COMPONENT(SpecialPlatform);

void SpecialPlatform::OnStart() { LevelSpecific::S->RegisterSpecialPlatform(this); }

void SpecialPlatform::Unregister() {
  if (LevelSpecific::S) LevelSpecific::S->UnregisterSpecialPlatform(this);
}

void SpecialPlatform::CheckEnter(Bobo* bobo, Ref<Collider> collider) {
  if (collider != collido) return;
  // Counted before the event, so a listener that asks hasNPCOnIt already sees the newcomer. It is
  // also counted when the platform is spent, which keeps the count matched with CheckExit.
  ++onIt;
  if (isSpent()) return;
  ActivationEvent.Raise(bobo);
  alreadyActivated = true;
}

void SpecialPlatform::CheckExit(Bobo* bobo, Ref<Collider> collider) {
  if (collider != collido) return;
  --onIt;
  if (!isSpent()) DeactivationEvent.Raise(bobo);
}
