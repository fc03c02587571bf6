#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

/// The Delaunay triangles of the points, anticlockwise, as indices. None for fewer than three, or for points in a row.
std::vector<std::array<int, 3>> DelaunayTriangles(std::span<const engine::Vec2> points);
