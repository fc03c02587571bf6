#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A value over time through cubic Hermite keys. In content: a constant, one of `linear`, `easeIn`, `easeOut`,
/// `easeInOut` and `hill`, or keys `[time, value]` (smooth), `[time, value, slope]` or `[time, value, in, out]`.
struct Curve {
  struct Key {
    float time = 0, value = 0;
    float inSlope = 0, outSlope = 0;  ///< An infinite slope makes a step.
  };

  static Curve Constant(float value);
  static Curve Linear(float time0 = 0, float value0 = 0, float time1 = 1, float value1 = 1);
  static Curve EaseInOut(float time0 = 0, float value0 = 0, float time1 = 1, float value1 = 1);

  /// Holds the end values outside the keys; 0 with no keys.
  float Evaluate(float time) const;
  float endTime() const { return keys.empty() ? 0 : keys.back().time; }
  /// The slope that carries the curve through a key without overshooting its neighbours; 0 at the ends.
  float SmoothSlope(size_t index) const;

  std::vector<Key> keys;  ///< In time order.
};

/// Colours along [0, 1]. In content: one colour, evenly spread colours, or `[time, colour]` stops.
struct Gradient {
  struct Stop {
    float time = 0;
    Color color;
  };

  /// White with no stops.
  Color Evaluate(float time) const;

  std::vector<Stop> stops;  ///< In time order.
};

}  // namespace engine
