#include "services/util/MathHelpers.h"

using engine::Vec2;

namespace MathHelpers {

Vec2 ClosestPointOnCircle(Vec2 center, float radius, Vec2 fromPoint) {
  return engine::Normalized(fromPoint - center) * radius;
}

float LineClamp(float x, float a, float b) {
  if (a <= x && x <= b) return x;
  return std::abs(x - a) < std::abs(x - b) ? a : b;
}

bool ApproximateVector2(Vec2 current, Vec2 desired, float tolerance) {
  return Approximate(current.x, desired.x, tolerance) && Approximate(current.y, desired.y, tolerance);
}

Vec2 AngleToDirection(float angle) { return engine::Rotated(engine::up2, -angle); }

bool RectAndCircleIntersection(Vec2 CirclePos, float CircleRadius, const engine::Rect& rect) {
  return engine::SqrLength(rect.ClosestPoint(CirclePos) - CirclePos) < CircleRadius * CircleRadius;
}

float RoundToNearestMultiple(float value, float multipleOf) {
  return multipleOf == 0 ? value : engine::Round(value / multipleOf) * multipleOf;
}

}  // namespace MathHelpers
