/*
 * Flips a switch on a timer: OnUpdate waits out the interval that belongs to the present isOpen,
 * turns the switch the other way and starts the next interval from the current time.
 */
#include "world/switches/AutoButton.h"

#include "engine/content/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void AutoButton::Describe(Type<AutoButton>& type) {
  type.Base<BaseButton>()
      .Field("Interval_Closed", &AutoButton::Interval_Closed)
      .Field("Interval_Open", &AutoButton::Interval_Open)
      .Field("StartTimeOffset", &AutoButton::StartTimeOffset)
      .Field("TimeOnStart", &AutoButton::TimeOnStart)
      .Field("isOpen", &AutoButton::isOpen);
}
ENGINE_COMPONENT(AutoButton);

void AutoButton::OnUpdate() {
  if (Time::now() < TimeOnStart + (isOpen ? Interval_Open : Interval_Closed)) return;
  Turn(!isOpen, false);
  isOpen = !isOpen;
  TimeOnStart = Time::now();
}
