#pragma once

#include "engine/scene/Component.h"
#include "services/util/Ease.h"

/// A value that moves from a start value to a final one over a span of time.
struct Fader {
  explicit Fader(float initialValue = 0) : startValue(initialValue), finalValue(initialValue) {}

  float GetValue() const { return GetValue(GetTime()); }
  float GetValue(float time) const;
  operator float() const { return GetValue(); }
  /// Shaped by `Fx`. An input range of no length gives the middle of the output range.
  float Lerp(float minFrom, float maxFrom, float minTo, float maxTo, float valueFrom) const;

  /// Starts from where the value stands.
  void FadeTo(float valueTo, float duration);
  /// Also reports the value at the end of every frame until it has arrived, from a sequence of `owner`.
  engine::RunningSequence FadeToSequence(float valueTo, float duration, engine::Component& owner,
                                         engine::Callback<void(float)> OnChange);
  /// Lags by one call, so that a loop on it sees the final value.
  bool IsDone();

  float startTime = engine::Time::now();
  float finalTime = engine::Time::now();
  float startValue;
  float finalValue;
  bool clamp = true;
  bool done = true;
  float (*GetTime)() = engine::Time::now;
  float (*Fx)(float) = Ease::Linear;
};
