#pragma once

#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Body;
}
class Bobo;

/// A hatch in a floor. It drops open for a player in the area under it, and shuts once they are out, or after a while.
class OpenTrap : public engine::Component {
 public:
  static void Describe(engine::Type<OpenTrap>& type);

  engine::Ref<engine::Body> rb;               ///< The leaf, with its origin at the hinge.
  engine::Ref<engine::Collider> collido;      ///< The area.
  engine::Ref<engine::Collider> tileCollido;  ///< The floor.
  float speed = 10;                           ///< Degrees a second.
  bool shouldOpen = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnPhysicsStep() override;
  void SetShut(bool shut);

  engine::Ref<Bobo> boboToTrack;
  Timer timer{0, 5};
  float floorTop_ = 0;  ///< Noted beforehand, since a disabled collider has no bounds.
};
