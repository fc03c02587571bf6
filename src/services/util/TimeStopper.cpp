/*
 * Holds the time scale at 0 while a countdown runs, and is enabled only for that long.
 */
#include "services/util/TimeStopper.h"

#include "engine/content/Type.h"

void TimeStopper::Describe(engine::Type<TimeStopper>& type) { type.Action("StopTime", &TimeStopper::StopTime); }
ENGINE_COMPONENT(TimeStopper);

void TimeStopper::OnCreate() {
  S = this;
  SetEnabled(false);
}

void TimeStopper::StopTime(float duration) {
  // A new stop replaces what is left of the old one; they don't add up.
  stopDuration = duration;
  engine::Time::SetScale(0);
  SetEnabled(true);
}

void TimeStopper::OnUpdate() {
  if (IsStopping()) {
    // The scaled delta is 0 during the stop, so it would never end by that.
    stopDuration -= engine::Time::unscaledDelta();
    return;
  }
  stopDuration = 0;
  SetEnabled(false);
  engine::Time::SetScale(1);
}
