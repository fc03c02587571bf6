#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace Bobolulu::Terrain {

/// Fills a simple polygon with triangles by clipping ears.
class Triangulator {
 public:
  explicit Triangulator(std::span<const engine::Vec2> points) : m_points(points.begin(), points.end()) {}

  /// The triangles run clockwise, or anticlockwise with `flip`.
  static engine::AssetPtr<engine::Mesh> CreateMesh(std::span<const engine::Vec2> vertices2D, bool flip);
  /// The edges count as inside.
  static bool InsideTriangle(engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 P);

  /// Three indices for each triangle. An outline that crosses itself gives those found before it got stuck.
  std::vector<int> Triangulate() const;
  /// Positive when the points run anticlockwise.
  float Area() const;
  /// Whether the corner `v` between `u` and `w` is an ear, among the `n` points that `V` still lists.
  bool Snip(int u, int v, int w, int n, std::span<const int> V) const;

 private:
  std::vector<engine::Vec2> m_points;
};

using MeshCreator = Triangulator;

}  // namespace Bobolulu::Terrain
