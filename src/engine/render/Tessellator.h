#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A closed outline, without its first point repeated.
using Contour = std::vector<Vec2>;

enum class FillRule { NonZero, EvenOdd };

struct Triangulation {
  std::vector<Vec2> points;
  std::vector<int> triangles;
};

/// Fills outlines, which may cross themselves and each other.
Triangulation Tessellate(std::span<const Contour> contours, FillRule rule = FillRule::NonZero);
/// The edges of that same area: anticlockwise round it, clockwise round its holes.
std::vector<Contour> Silhouette(std::span<const Contour> contours, FillRule rule = FillRule::NonZero);

}  // namespace engine
