/*
 * Cuts a closed outline into triangles by clipping one corner at a time from a list of the indices
 * that remain. Triangulate lists them anticlockwise, as Snip and InsideTriangle rely on, and turns
 * the finished triangles clockwise at the end.
 */
#include "geometry/terrain/Triangulator.h"

#include <numeric>

#include "engine/base/Polygon.h"

using namespace engine;

namespace Bobolulu::Terrain {

AssetPtr<Mesh> Triangulator::CreateMesh(std::span<const Vec2> vertices2D, bool flip) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2 point : vertices2D) mesh->vertices.push_back(WithZ(point));
  mesh->triangles = Triangulator(vertices2D).Triangulate();
  // Reversing the whole index list also reverses each triangle in it, which turns its winding
  // round.
  if (flip) std::ranges::reverse(mesh->triangles);
  mesh->RecalculateBounds();
  return mesh;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
  return Cross(C - B, P - B) >= 0 && Cross(B - A, P - A) >= 0 && Cross(A - C, P - C) >= 0;
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> remaining(m_points.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  if (Area() <= 0) std::ranges::reverse(remaining);

  std::vector<int> indices;
  int count = static_cast<int>(remaining.size());
  int attempts = 2 * count;
  for (int v = count - 1; count > 2;) {
    // Two rounds without an ear end the search; each clipped corner allows two new ones.
    if (attempts-- <= 0) return indices;
    // Clipping the last entry leaves v equal to count, which wraps to 0.
    const int u = v < count ? v : 0;
    v = (u + 1) % count;
    const int w = (v + 1) % count;
    if (!Snip(u, v, w, count, remaining)) continue;
    indices.insert(indices.end(), {remaining[u], remaining[v], remaining[w]});
    remaining.erase(remaining.begin() + v);
    attempts = 2 * --count;
  }
  std::ranges::reverse(indices);
  return indices;
}

float Triangulator::Area() const { return SignedArea(m_points); }

bool Triangulator::Snip(int u, int v, int w, int n, std::span<const int> V) const {
  const Vec2 A = m_points[V[u]], B = m_points[V[v]], C = m_points[V[w]];
  // A reflex or straight corner can't be an ear.
  if (!(Cross(B - A, C - A) > 0)) return false;
  for (int p = 0; p < n; ++p) {
    if (p != u && p != v && p != w && InsideTriangle(A, B, C, m_points[V[p]])) return false;
  }
  return true;
}

}  // namespace Bobolulu::Terrain
