/*
 * Makes a player glance at the target on entering the area and stop on leaving it, with other
 * colliders ignored.
 */
#include "characters/Trigger_LookPassive.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

using namespace engine;

void Trigger_LookPassive::Describe(Type<Trigger_LookPassive>& type) {
  type.Required("target", &Trigger_LookPassive::target);
}
ENGINE_COMPONENT(Trigger_LookPassive);

void Trigger_LookPassive::OnTriggerEnter(Collider& other) {
  if (Bobo* player = TouchingPlayer(other)) player->LookPassiveAt(target);
}

void Trigger_LookPassive::OnTriggerExit(Collider& other) {
  // Passes the target along, so the request concerns this glance and not passive looking in
  // general.
  if (Bobo* player = TouchingPlayer(other)) player->LookStopPassive(target);
}
