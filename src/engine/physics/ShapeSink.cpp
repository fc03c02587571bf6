#include "engine/physics/ShapeSink.h"

#include "engine/base/Polygon.h"

namespace engine {
namespace {

constexpr float shortestEdge = 1e-3f;
constexpr float smallestArea = 1e-5f;

bool IsConvex(const std::vector<Vec2>& path) {
  float turned = 0, turnedEitherWay = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 corner = path[(i + 1) % path.size()];
    const float turn = SignedAngle(corner - path[i], path[(i + 2) % path.size()] - corner);
    turned += turn;
    turnedEitherWay += std::abs(turn);
  }
  return std::abs(std::abs(turned) - 360) < 0.1f && turnedEitherWay < 360.1f;
}

}  // namespace

void ShapeSink::Circle(float radius) { AddCircle(ToBody({}), radius * std::max(scale().x, scale().y)); }

void ShapeSink::Box(Vec2 size) {
  const Vec2 half = size * 0.5f;
  AddConvex(std::array{ToBody(-half), ToBody({half.x, -half.y}), ToBody(half), ToBody({-half.x, half.y})});
}

void ShapeSink::Capsule(Vec2 size) {
  const Vec2 half = size * scale() * 0.5f;
  const float radius = std::min(half.x, half.y);
  const Vec2 reach = Normalized(toBody_[half.x > half.y ? 0 : 1]) * (std::max(half.x, half.y) - radius);
  AddCircle(ToBody({}) - reach, radius);
  if (glm::length(reach) < shortestEdge) return;
  AddBar(ToBody({}) - reach, ToBody({}) + reach, radius);
  AddCircle(ToBody({}) + reach, radius);
}

void ShapeSink::Polygon(std::vector<std::vector<Vec2>> paths) {
  for (std::vector<Vec2>& path : paths) {
    for (Vec2& point : path) point = ToBody(point);
    if (!std::ranges::all_of(path, [](Vec2 point) { return IsFinite(point); })) return;
  }
  if (paths.size() == 1 && paths[0].size() <= b2_maxPolygonVertices && IsConvex(paths[0])) return AddConvex(paths[0]);
  // Upright strips, unlike a fan of triangles, stay narrow under long ground, so a body only meets those near it.
  for (const std::vector<Vec2>& piece : ConvexStrips(paths, b2_maxPolygonVertices)) AddConvex(piece);
}

void ShapeSink::Line(std::span<const Vec2> points, float radius) {
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 to = ToBody(points[i]);
    AddCircle(to, radius);
    const Vec2 from = i > 0 ? ToBody(points[i - 1]) : to;
    if (!IsFinite(from + to) || glm::distance(from, to) < shortestEdge) continue;
    if (radius > 0) {
      AddBar(from, to, radius);
    } else {
      b2EdgeShape edge;
      edge.SetTwoSided(ToNative(from), ToNative(to));
      add_(edge);
    }
  }
}

void ShapeSink::AddCircle(Vec2 center, float radius) {
  if (radius < shortestEdge || !IsFinite(center + radius)) return;
  b2CircleShape circle;
  circle.m_p = ToNative(center);
  circle.m_radius = radius;
  add_(circle);
}

void ShapeSink::AddBar(Vec2 from, Vec2 to, float radius) {
  const Vec2 side = Perpendicular(Normalized(to - from)) * radius;
  AddConvex(std::array{from - side, to - side, to + side, from + side});
}

void ShapeSink::AddConvex(std::span<const Vec2> corners) {
  std::vector<Vec2> kept;
  for (const Vec2 corner : corners) {
    const auto tooNear = [&](Vec2 other) { return glm::distance(corner, other) < shortestEdge; };
    if (std::ranges::none_of(kept, tooNear)) kept.push_back(corner);
  }
  // A corner in the middle of a straight edge splits it in two with the same normal, and the solver may then clip a
  // body against the half that it isn't over and let it fall through. A room's floor has such corners where its
  // walls stand.
  DropStraightCorners(kept);
  float twiceArea = 0;
  Vec2 sum(0);
  for (size_t i = 0; i < kept.size(); ++i) {
    twiceArea += Cross(kept[i] - kept[0], kept[(i + 1) % kept.size()] - kept[0]);
    sum += kept[i];
  }
  if (!std::isfinite(twiceArea) || std::abs(twiceArea) < 2 * smallestArea) return;
  if (twiceArea < 0) std::ranges::reverse(kept);

  // Filled in by hand, because b2PolygonShape::Set aborts on the slivers that real outlines have.
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(kept.size());
  polygon.m_centroid = ToNative(sum / static_cast<float>(kept.size()));
  for (size_t i = 0; i < kept.size(); ++i) {
    polygon.m_vertices[i] = ToNative(kept[i]);
    polygon.m_normals[i] = ToNative(-Perpendicular(Normalized(kept[(i + 1) % kept.size()] - kept[i])));
  }
  add_(polygon);
}

}  // namespace engine
