/*
 * Registers the timer's fields, so that content can set its start too.
 */
#include "services/util/Timer.h"

#include "engine/content/Type.h"

void Timer::Describe(engine::Type<Timer>& type) {
  type.Field("startTime", &Timer::startTime).Field("duration", &Timer::duration).Shorthand("duration");
}
