#pragma once

#include "engine/scene/Component.h"

class Bobo;

/// Counts the players inside its trigger, and tells when one comes or goes.
class TriggerWithBobo : public engine::Component {
 public:
  static void Describe(engine::Type<TriggerWithBobo>& type);

  bool isInside() const { return insideCount > 0; }
  void Reset() { insideCount = 0; }

  engine::Signal<Bobo*> Event_OnZoneEnter, Event_OnZoneExit;
  int insideCount = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
