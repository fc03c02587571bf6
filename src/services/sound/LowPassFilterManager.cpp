/*
 * Moves the filter's cut-off to minValue or maxValue, at once or over a time, and stays disabled
 * except during a glide.
 */
#include "services/sound/LowPassFilterManager.h"

#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "services/util/Tween.h"

using namespace engine;

void LowPassFilterManager::Describe(Type<LowPassFilterManager>& type) {
  using Self = LowPassFilterManager;
  type.Order(Tier::Modules)
      .Required("filter", &Self::filter)
      .Field("isOn", &Self::isOn)
      .Field("minValue", &Self::minValue)
      .Field("maxValue", &Self::maxValue);
}
ENGINE_COMPONENT(LowPassFilterManager);

void LowPassFilterManager::Set(bool shouldBeOn, float fadeDuration) {
  isOn = shouldBeOn;
  if (fadeDuration <= 0) filter->cutoff = target();
  // Read back from the filter, so that a call in mid-glide goes on from the cut-off reached,
  // without a jump.
  valueOnStart = filter->cutoff;
  duration = fadeDuration;
  CurrentTime = 0;
  SetEnabled(fadeDuration > 0);
}

void LowPassFilterManager::OnUpdate() {
  const float t = StepTween(CurrentTime, duration, Time::delta());
  // With the default limits, switching on from 22000 gives 11000 at t = 0.5.
  filter->cutoff = Lerp(valueOnStart, target(), t);
  if (t == 1) SetEnabled(false);
}
