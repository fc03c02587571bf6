#include "services/util/Fader.h"

#include "services/util/MathHelpers.h"

namespace {

engine::Sequence Report(Fader fader, engine::Callback<void(float)> onChange) {
  while (!fader.IsDone()) {
    onChange(fader.GetValue());
    co_await engine::EndOfFrame;
  }
}

}  // namespace

float Fader::GetValue(float time) const {
  // A fade that takes no time has arrived; the line through it would stay half way for ever.
  if (startTime == finalTime) return finalValue;
  const float value = Lerp(startTime, finalTime, startValue, finalValue, time);
  return clamp ? MathHelpers::ClampBetween(value, startValue, finalValue) : value;
}

float Fader::Lerp(float minFrom, float maxFrom, float minTo, float maxTo, float valueFrom) const {
  if (minFrom == maxFrom) return (minTo + maxTo) / 2;
  return (maxTo - minTo) * Fx((valueFrom - minFrom) / (maxFrom - minFrom)) + minTo;
}

void Fader::FadeTo(float valueTo, float duration) {
  startValue = GetValue();
  finalValue = valueTo;
  startTime = GetTime();
  finalTime = startTime + duration;
  done = false;
}

engine::RunningSequence Fader::FadeToSequence(float valueTo, float duration, engine::Component& owner,
                                              engine::Callback<void(float)> OnChange) {
  FadeTo(valueTo, duration);
  return owner.StartSequence(Report(*this, std::move(OnChange)));
}

bool Fader::IsDone() {
  const bool wasDone = done;
  if (GetTime() > finalTime) done = true;
  return wasDone;
}
