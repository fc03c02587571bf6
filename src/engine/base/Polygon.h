#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Positive when the closed path runs anticlockwise.
float SignedArea(std::span<const Vec2> path);

/// Anticlockwise from the bottom left, with upright sides.
using Trapezoid = std::array<Vec2, 4>;
/// Covers what lies inside an odd number of the closed paths.
std::vector<Trapezoid> Trapezoids(std::span<const std::vector<Vec2>> paths);

}  // namespace engine
