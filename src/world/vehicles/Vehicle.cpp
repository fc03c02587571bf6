/*
 * Registers the seat, body and action module as required content; `passenger` and `axisHorizontal`
 * are left unregistered.
 */
#include "world/vehicles/Vehicle.h"

#include "characters/NPC.h"
#include "characters/interaction/ActionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"

using namespace engine;

void Vehicle::Describe(Type<Vehicle>& type) {
  type.Required("passengerSeat", &Vehicle::passengerSeat)
      .Required("rb", &Vehicle::rb)
      .Required("actionModule", &Vehicle::actionModule);
}
