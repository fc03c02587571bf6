#pragma once

#include <array>

#include "engine/base/Math.h"

inline engine::Vec3 CubicBezier(const std::array<engine::Vec3, 4>& points, float t) {
  const float u = 1 - t;
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}
