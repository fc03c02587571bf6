#pragma once

#include "engine/base/Math.h"

namespace Utils {

/// A sine wave between `min` and `max` that starts half way, rising.
inline float Sin(float x, float min, float max, float period) {
  return min + (max - min) / 2 * (1 + std::sin(2 * engine::pi * x / period));
}

/// In the plane: z is ignored.
inline float ManhattanDistance(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

/// Squared: 0 at the centre and 1 on the outline.
inline float NormalisedDistanceFromEllipseCentre(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 radius) {
  return engine::SqrLength((point - centre) / radius);
}

inline bool PointInsideEllipse(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 radius) {
  return NormalisedDistanceFromEllipseCentre(point, centre, radius) <= 1;
}

}  // namespace Utils
