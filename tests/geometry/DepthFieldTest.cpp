#include <gtest/gtest.h>

#include "geometry/scenery/DepthField.h"

using namespace engine;

namespace {

struct Box {
  Vec2 min, max;

  bool Contains(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
  float DistanceToEdge(Vec2 p) const {
    if (Contains(p)) return std::min({p.x - min.x, max.x - p.x, p.y - min.y, max.y - p.y});
    return glm::length(glm::max(glm::max(min - p, p - max), Vec2(0)));
  }
  std::vector<Vec2> Path() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
};

TEST(DepthField, IsHowFarTheNearestEdgeIsUpToItsReachAndNegativeOutside) {
  // A room in a block, off the grid's lines, and so deep that the reach shows.
  const Box block{{-3.3f, 0.2f}, {15.7f, 11.9f}}, room{{4.1f, 3.3f}, {9.6f, 8.2f}};
  constexpr float reach = 2.5f;
  const std::vector<std::vector<Vec2>> paths{block.Path(), room.Path()};
  const DepthField field(paths, reach);
  int capped = 0;
  for (int y = 0; y < field.size().y; ++y) {
    for (int x = 0; x < field.size().x; ++x) {
      const Vec2 point = field.PointOf({x, y});
      const float distance = std::min(block.DistanceToEdge(point), room.DistanceToEdge(point));
      const bool solid = block.Contains(point) && !room.Contains(point);
      ASSERT_NEAR(field.At({x, y}), (solid ? 1 : -1) * std::min(distance, reach), 1e-4f) << point.x << ", " << point.y;
      capped += field.At({x, y}) == reach;
    }
  }
  EXPECT_GT(capped, 10);
}

TEST(DepthField, TellsInsideFromOutsideWhereSlantedEdgesMeetOnItsRows) {
  // Two corners lie on rows of nodes, where the edges that meet there must be counted once.
  const std::array<Vec2, 3> corners{{{1, 1}, {13.2f, 4}, {3.7f, 11.5f}}};
  const DepthField field(std::vector<std::vector<Vec2>>{{corners.begin(), corners.end()}}, 1);
  int inside = 0;
  for (int y = 0; y < field.size().y; ++y) {
    for (int x = 0; x < field.size().x; ++x) {
      const Vec2 point = field.PointOf({x, y});
      float nearest = infinity;
      for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        nearest = std::min(nearest, Cross(b - a, point - a) / glm::distance(a, b));
      }
      if (std::abs(nearest) < 1e-3f) continue;  // On an edge, where either sign will do.
      EXPECT_EQ(field.At({x, y}) > 0, nearest > 0) << point.x << ", " << point.y;
      inside += nearest > 0;
    }
  }
  EXPECT_GT(inside, 100);
}

TEST(DepthField, TellsInsideFromOutsideWhereRowsRoundToOneHeight) {
  // So far up, rows' heights round to every fourth unit, and a few rows lie on the corner that breaks the left side.
  constexpr float up = 1 << 25;
  const Box block{{0.25f, up}, {20.25f, up + 40}};
  const std::vector<std::vector<Vec2>> paths{
      {block.min, {block.max.x, block.min.y}, block.max, {block.min.x, block.max.y}, {block.min.x, up + 8}}};
  const DepthField field(paths, 2);
  for (int y = 0; y < field.size().y; ++y) {
    for (int x = 0; x < field.size().x; ++x) {
      const Vec2 point = field.PointOf({x, y});
      if (block.DistanceToEdge(point) == 0) continue;  // On an edge, where either sign will do.
      EXPECT_EQ(field.At({x, y}) > 0, block.Contains(point)) << point.x << ", " << std::fixed << point.y;
    }
  }
}

}  // namespace
