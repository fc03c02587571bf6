#pragma once

#include <vector>

#include "events/EventScript.h"

/// Once the story is over, swaps the lake's objects for those of the world after the end.
class Event_Lake_AfterEnd : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Lake_AfterEnd>& type);

  std::vector<engine::Ref<engine::Object>> GOToDeactivate, GOToActivate;

 private:
  engine::Sequence EventsCoroutine() override;
};
