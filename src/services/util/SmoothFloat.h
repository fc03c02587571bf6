#pragma once

#include "engine/base/Curve.h"

/// A value that eases towards a target without overshooting it.
struct SmoothFloat {
  SmoothFloat(float value, float target, float smoothTime) : value(value), target(target), smoothTime(smoothTime) {}

  /// Call it once a frame.
  float Update() { return Approach(smoothTime); }
  void ResetTo(float position);
  operator float() const { return value; }

  /// These run from 0 at `min` to 1 at `max`.
  float value01() const { return Normalise(value); }
  float target01() const { return Normalise(target); }
  void SetValue01(float share) { value = engine::Lerp(min, max, share); }
  void SetTarget01(float share) { target = engine::Lerp(min, max, share); }

  float value;
  float target;
  float velocity = 0;
  float smoothTime;
  bool clamp = false;  ///< Keeps value and target within `min` and `max`.
  float min = 0;
  float max = 1;

 protected:
  float Approach(float time);

 private:
  float Normalise(float position) const { return min == max ? 0.5f : (position - min) / (max - min); }
};

/// The same, with the smoothing time multiplied by a curve over where the value stands.
struct SmoothFloatCurve : SmoothFloat {
  using SmoothFloat::SmoothFloat;

  float Update() { return Approach(smoothTime * smoothCurve.Evaluate(GetNormalised())); }
  float GetNormalised() const { return value01(); }

  engine::Curve smoothCurve;
};
