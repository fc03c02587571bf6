/*
 * Turns physics callbacks into signals, filtered by layer in ActionTrigger and by player in the
 * other two. None of them keeps a count, so with two players in a zone each raises an exit of
 * their own, and an exit does not mean that the zone is empty.
 */
#include "world/Triggers.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "services/util/Extensions.h"

using namespace engine;

void ActionTrigger::Describe(Type<ActionTrigger>& type) {
  type.Field("acceptedLayers", &ActionTrigger::acceptedLayers)
      .Field("onEnter", &ActionTrigger::onEnter)
      .Field("onStay", &ActionTrigger::onStay)
      .Field("onExit", &ActionTrigger::onExit);
}
ENGINE_COMPONENT(ActionTrigger);

void ActionTrigger::Relay(const Collider& other, Signal<>& signal) const {
  // The layer is read anew for each callback, so an object that changes layer inside the trigger
  // may raise onEnter without onExit, or the reverse.
  if (acceptedLayers.Has(other.object().layer())) signal.Raise();
}

void PlayerZoneEvents::Describe(Type<PlayerZoneEvents>& type) {
  type.Field("OnZoneEnter", &PlayerZoneEvents::OnZoneEnter).Field("OnZoneExit", &PlayerZoneEvents::OnZoneExit);
}
ENGINE_COMPONENT(PlayerZoneEvents);

void PlayerZoneEvents::OnTriggerEnter(Collider& other) {
  if (!Collider2DExtension::IsBobo(other)) return;
  Log::Info("Bobo entered {} (PlayerZoneEvents)", object().name());
  OnZoneEnter.Raise();
}

void PlayerZoneEvents::OnTriggerExit(Collider& other) {
  if (!Collider2DExtension::IsBobo(other)) return;
  Log::Info("Bobo exited {} (PlayerZoneEvents)", object().name());
  OnZoneExit.Raise();
}

void CollisionWithBobo::Describe(Type<CollisionWithBobo>& type) {
  type.Field("OnBumpEvent", &CollisionWithBobo::OnBumpEvent);
}
ENGINE_COMPONENT(CollisionWithBobo);

void CollisionWithBobo::OnContactEnter(const Contact& contact) {
  // The signal carries the player, so a listener can tell who bumped, which PlayerZoneEvents does
  // not reveal.
  if (Bobo* player = TouchingPlayer(contact.other)) OnBumpEvent.Raise(player);
}
