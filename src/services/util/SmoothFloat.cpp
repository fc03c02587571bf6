/*
 * Steps a value towards its target with a velocity carried between calls, which a reset clears so
 * that no old motion remains.
 */
#include "services/util/SmoothFloat.h"

#include "engine/scene/Time.h"

void SmoothFloat::ResetTo(float position) {
  value = target = position;
  velocity = 0;
}

float SmoothFloat::Approach(float time) {
  value = engine::SmoothDamp(value, target, velocity, time, engine::Time::delta());
  // Clamped after the step, so a target out of range still steers this one.
  if (clamp) {
    value = engine::Clamp(value, min, max);
    target = engine::Clamp(target, min, max);
  }
  return value;
}
