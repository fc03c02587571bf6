/*
 * Evaluates Bezier curves: t runs from 0 at the first point to 1 at the last, and is not clamped.
 */
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Bezier {

inline engine::Vec2 Quadratic(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float t) {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}
// The derivative by t, not a unit direction: evenly spaced points 1 apart give a length of 2.
inline engine::Vec2 QuadraticSlope(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float t) {
  return 2 * (1 - t) * (control - from) + 2 * t * (to - control);
}
template <class Point>
Point Cubic(const std::array<Point, 4>& points, float t) {
  const float u = 1 - t;
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

}  // namespace Bezier
