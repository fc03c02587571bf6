#pragma once

namespace engine {
template <class T>
class Type;
}

/// A range of angles, which runs through 0 when `Min` is above `Max`.
struct EulerClamp {
  static void Describe(engine::Type<EulerClamp>& type);
  /// Angles past 359 come out just below 0.
  static float Range_0_359(float angle);

  /// An angle outside the range goes to the nearer end.
  float Clamp(float angle) const;

  float Min = 0;
  float Max = 0;
};
