#pragma once

#include "engine/base/Math.h"

namespace MathHelpers {

/// 1 for zero.
constexpr int Sign(float value) { return value < 0 ? -1 : 1; }
constexpr int Sign(int value) { return value < 0 ? -1 : 1; }

/// As an offset from the centre; zero for a point at the centre.
engine::Vec2 ClosestPointOnCircle(engine::Vec2 center, float radius, engine::Vec2 fromPoint);
/// `x` if it lies from `a` to `b`, else the nearer of the two.
float LineClamp(float x, float a, float b);
/// The limits may come in either order.
constexpr float ClampBetween(float value, float a, float b) {
  return engine::Clamp(value, std::min(a, b), std::max(a, b));
}
inline engine::Vec2 GetNearestPointOnRect(const engine::Rect& rect, engine::Vec2 fromPoint) {
  return rect.ClosestPoint(fromPoint);
}

/// The limits count as near enough.
template <class Number>
constexpr bool Approximate(Number current, std::type_identity_t<Number> desired,
                           std::type_identity_t<Number> tolerance) {
  static_assert(std::is_floating_point_v<Number>);
  return desired - tolerance <= current && current <= desired + tolerance;
}
bool ApproximateVector2(engine::Vec2 current, engine::Vec2 desired, float tolerance);

/// Clockwise from straight up.
engine::Vec2 AngleToDirection(float angle);
bool RectAndCircleIntersection(engine::Vec2 CirclePos, float CircleRadius, const engine::Rect& rect);
/// Halves go to the even multiple. A multiple of 0 leaves the value alone.
float RoundToNearestMultiple(float value, float multipleOf);

}  // namespace MathHelpers
