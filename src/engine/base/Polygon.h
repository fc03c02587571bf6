#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Drops each corner in the middle of a straight edge of the closed path.
void DropStraightCorners(std::vector<Vec2>& corners);

/// Positive when the closed path runs anticlockwise.
float SignedArea(std::span<const Vec2> path);

/// Solids laid side by side, as the outlines of what they cover together: an edge that two of them share, each going
/// its own way round it, lies inside. Each solid must have the outside on its left, as have the outlines that come out,
/// those of holes included.
std::vector<std::vector<Vec2>> JoinedSolids(std::span<const std::vector<Vec2>> solids);

/// Anticlockwise from the bottom left, with upright sides.
using Trapezoid = std::array<Vec2, 4>;
/// Covers what lies inside an odd number of the closed paths.
std::vector<Trapezoid> Trapezoids(std::span<const std::vector<Vec2>> paths);
/// The trapezoids, with neighbours side by side joined while what they make stays convex and has at most that many
/// corners: a curve's many short edges would otherwise each bound a sliver of their own. Anticlockwise.
std::vector<std::vector<Vec2>> ConvexStrips(std::span<const std::vector<Vec2>> paths, size_t mostCorners);

}  // namespace engine
