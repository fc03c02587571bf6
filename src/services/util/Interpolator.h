#pragma once

namespace engine {
template <class T>
class Type;
}

/// A straight line from an input range to an output range, either of which may run backwards.
struct Interpolator {
  static void Describe(engine::Type<Interpolator>& type);
  /// Never clamped. An input range of no length gives the middle of the output range.
  static float Lerp(float minFrom, float maxFrom, float minTo, float maxTo, float valueFrom);

  float GetValue(float time) const;
  float operator[](float value) const { return GetValue(value); }

  float minFrom = 0;
  float maxFrom = 0;
  float minTo = 0;
  float maxTo = 0;
  bool clamp = false;
};
