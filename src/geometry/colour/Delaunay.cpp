/*
 * Builds the triangulation by inserting the points one at a time into a huge starting triangle, in
 * double precision. Every triangle is kept anticlockwise, which both the circle test and the
 * search for a hole's rim rely on.
 */
#include "geometry/colour/Delaunay.h"

#include <set>

using namespace engine;

namespace {

using Point = glm::dvec2;
using Triangle = std::array<int, 3>;

// The sign of this determinant tells inside from outside only for anticlockwise corners. A point
// exactly on the circle gives 0 and counts as outside, and so does a repeat of a corner.
bool CircleHolds(const std::vector<Point>& points, const Triangle& triangle, Point p) {
  const auto lifted = [&](int corner) {
    const Point offset = points[triangle[corner]] - p;
    return glm::dvec3(offset, glm::dot(offset, offset));
  };
  return glm::dot(lifted(0), glm::cross(lifted(1), lifted(2))) > 0;
}

/// Takes out the triangles whose circle holds the point, and joins the rim of the hole to it.
void Insert(std::vector<Triangle>& triangles, const std::vector<Point>& points, int index) {
  std::set<std::pair<int, int>> edges;
  std::erase_if(triangles, [&](const Triangle& t) {
    if (!CircleHolds(points, t, points[index])) return false;
    edges.insert({{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}});
    return true;
  });
  for (const auto& [from, to] : edges) {
    // An edge between two removed triangles was stored in both directions and lies inside the
    // hole; a rim edge was stored once. Keeping its direction makes the new triangle
    // anticlockwise.
    if (!edges.contains({to, from})) triangles.push_back({from, to, index});
  }
}

}  // namespace

std::vector<Triangle> DelaunayTriangles(std::span<const Vec2> input) {
  const int count = static_cast<int>(input.size());
  if (count < 3) return {};
  Rect bounds = Rect::Nothing();
  for (const Vec2 point : input) bounds.Include(point);

  // Everything starts inside one huge triangle, whose corners go again at the end.
  const double reach = 1000.0 * (bounds.width() + bounds.height() + 1);
  // The 1 in `reach` keeps it above zero when all points coincide; a spread of 10 by 10 gives
  // 21000.
  std::vector<Point> points(input.begin(), input.end());
  for (const Point& corner : {Point(-1, -1), Point(1, -1), Point(0, 1)}) {
    points.push_back(Point(bounds.center()) + corner * reach);
  }
  std::vector<Triangle> triangles{{count, count + 1, count + 2}};
  for (int index = 0; index < count; ++index) Insert(triangles, points, index);
  std::erase_if(triangles, [count](const Triangle& t) { return std::ranges::max(t) >= count; });
  return triangles;
}
