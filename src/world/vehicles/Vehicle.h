#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}  // namespace engine
class ActionModule;
class NPC;

/// What a character can get into, through its action module.
class Vehicle : public engine::Component {
 public:
  static void Describe(engine::Type<Vehicle>& type);

  engine::Ref<NPC> passenger;
  float axisHorizontal = 0;  ///< The steering it obeys.
  engine::Ref<engine::Transform> passengerSeat;
  engine::Ref<engine::Body> rb;
  engine::Ref<ActionModule> actionModule;
};
