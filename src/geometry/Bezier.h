/*
 * Evaluates plane Bezier curves and the slope of the quadratic one at a parameter t, which runs
 * from 0 to 1 and isn't clamped.
 */
#pragma once

#include "engine/base/Math.h"

namespace Bezier {

inline engine::Vec2 Quadratic(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float t) {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}
inline engine::Vec2 QuadraticSlope(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float t) {
  return 2 * (1 - t) * (control - from) + 2 * t * (to - control);
}
// Sliding between two overlapping quadratics gives the cubic.
inline engine::Vec2 Cubic(engine::Vec2 from, engine::Vec2 first, engine::Vec2 second, engine::Vec2 to, float t) {
  return engine::LerpUnclamped(Quadratic(from, first, second, t), Quadratic(first, second, to, t), t);
}

}  // namespace Bezier
