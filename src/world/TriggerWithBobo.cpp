/*
 * Raises a signal with the player for each entry and exit. The count changes first, so a handler
 * already sees the new isInside().
 */
#include "world/TriggerWithBobo.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

void TriggerWithBobo::Describe(engine::Type<TriggerWithBobo>& type) {
  type.Field("Event_OnZoneEnter", &TriggerWithBobo::Event_OnZoneEnter);
  type.Field("Event_OnZoneExit", &TriggerWithBobo::Event_OnZoneExit);
}
ENGINE_COMPONENT(TriggerWithBobo);

void TriggerWithBobo::OnTriggerEnter(engine::Collider& other) {
  Bobo* player = TouchingPlayer(other);
  if (!player) return;
  ++insideCount;
  Event_OnZoneEnter.Raise(player);
}

void TriggerWithBobo::OnTriggerExit(engine::Collider& other) {
  Bobo* player = TouchingPlayer(other);
  if (!player) return;
  // Reset can zero the count while a player is still inside, and that player's exit must not take
  // it to -1.
  insideCount = std::max(insideCount - 1, 0);
  Event_OnZoneExit.Raise(player);
}
