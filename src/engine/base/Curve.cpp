/*
 * Evaluates curves and gradients by finding the first key later than the time and blending towards
 * it from the one before, which needs the keys in time order.
 */
#include "engine/base/Curve.h"

namespace engine {

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
  const float slope = time1 == time0 ? 0 : (value1 - value0) / (time1 - time0);
  return {{{time0, value0, slope, slope}, {time1, value1, slope, slope}}};
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
  return {{{time0, value0}, {time1, value1}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Of several keys at the same time the last one counts, and `b` is always later than `a`, so
  // `span` is never 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& a = next[-1];
  const Key& b = *next;
  // An infinite slope would turn the sum below into NaN or infinity.
  if (std::isinf(a.outSlope) || std::isinf(b.inSlope)) return a.value;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float rest = 1 - t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

float Curve::SmoothSlope(size_t index) const {
  if (index == 0 || index + 1 >= keys.size()) return 0;
  const auto slopeAfter = [&](size_t i) {
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
  };
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. A peak, a dip or a
  // flat side gives 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::Evaluate(float time) const {
  if (stops.empty()) return Color::white;
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
