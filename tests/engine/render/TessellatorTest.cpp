/*
 * Checks Tessellate on closed outlines by measuring the triangles it returns rather than comparing
 * them with a stored list. The helpers build the outlines and measure a result through its index
 * triples into the points. The tests look at covered area, winding, the choice of diagonals, total
 * edge length against a plain fan, and whether triangles keep their winding once their points are
 * moved.
 */
#include "engine/render/Tessellator.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Polygon.h"

using namespace engine;

namespace {

// Corners run counter-clockwise from angle 0, and the first is not repeated at the end.
Contour Circle(int corners, float radius, Vec2 center = Vec2(0)) {
  Contour circle;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(corners);
    circle.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return circle;
}

/// A comb of teeth standing on a long back, which a sweep cuts into long thin triangles.
Contour Comb(int teeth) {
  Contour comb{{0, 0}, {static_cast<float>(teeth) * 2, 0}};
  for (int i = teeth; i > 0; --i) {
    const float x = static_cast<float>(i) * 2;
    // Each pass adds one tooth, right to left, and the gap after it. Twelve teeth give a 24 by 1
    // back plus twelve 1 by 9 teeth, an area of 132.
    comb.insert(comb.end(), {{x, 10}, {x - 1, 10}, {x - 1, 1}, {x - 2, 1}});
  }
  return comb;
}

// Twice the signed area of the triangle whose indices start at first, positive when it runs
// counter-clockwise.
float Turn(const Triangulation& t, size_t first) {
  const auto at = [&](size_t k) { return t.points[static_cast<size_t>(t.triangles[first + k])]; };
  return Cross(at(1) - at(0), at(2) - at(0));
}

float EdgeLength(const Triangulation& t) {
  float length = 0;
  for (size_t i = 0; i < t.triangles.size(); ++i) {
    // The third corner wraps to the first of its own triangle, so 5 leads to 3. An edge shared by
    // two triangles is counted twice.
    const size_t next = i % 3 == 2 ? i - 2 : i + 1;
    length += std::sqrt(
        SqrLength(t.points[static_cast<size_t>(t.triangles[i])] - t.points[static_cast<size_t>(t.triangles[next])]));
  }
  return length;
}

TEST(Tessellate, FillsTheSameAreaWithShortEdges) {
  const Contour circle = Circle(40, 10);
  Contour hole = Circle(12, 4);
  // Reversing makes the hole's signed area negative, so adding it below subtracts it from the
  // ring.
  std::ranges::reverse(hole);
  const std::vector<std::tuple<std::string_view, std::vector<Contour>, float>> cases{
      {"circle", {circle}, SignedArea(circle)},
      {"comb", {Comb(12)}, SignedArea(Comb(12))},
      {"ring", {circle, hole}, SignedArea(circle) + SignedArea(hole)},
  };
  for (const auto& [name, contours, area] : cases) {
    const Triangulation t = Tessellate(contours);
    float filled = 0;
    // Each edge, to the corner across it.
    std::map<std::pair<int, int>, int> across;
    for (size_t first = 0; first < t.triangles.size(); first += 3) {
      EXPECT_GT(Turn(t, first), 0) << name << ": every triangle turns the same way, none folded over";
      filled += Turn(t, first) / 2;
      for (size_t k = 0; k < 3; ++k) {
        // Keys are directed: neighbours that turn the same way run along their shared edge in
        // opposite directions, so the reversed key finds the other triangle.
        across[{t.triangles[first + k], t.triangles[first + (k + 1) % 3]}] = t.triangles[first + (k + 2) % 3];
      }
    }
    EXPECT_NEAR(filled, area, area * 1e-4f) << name;
    // Where two triangles make a convex quadrilateral, they share its shorter diagonal.
    for (const auto& [edge, c] : across) {
      const auto other = across.find({edge.second, edge.first});
      if (other == across.end()) continue;
      const Vec2 a = t.points[static_cast<size_t>(edge.first)], b = t.points[static_cast<size_t>(edge.second)];
      const Vec2 pc = t.points[static_cast<size_t>(c)], pd = t.points[static_cast<size_t>(other->second)];
      // Both triangles the other diagonal would make must also turn counter-clockwise, or swapping
      // to it would be impossible.
      const bool convex = Cross(pd - a, pc - a) > 0 && Cross(b - pd, pc - pd) > 0;
      if (convex) EXPECT_LE(SqrLength(b - a), SqrLength(pc - pd) * 1.01f) << name;
    }
  }
}

TEST(Tessellate, CutsARoundShapeWithLessEdgeThanAFan) {
  const Contour circle = Circle(64, 10);
  Triangulation fan{circle, {}};
  for (int i = 2; i < std::ssize(circle); ++i) fan.triangles.insert(fan.triangles.end(), {0, i - 1, i});
  const Triangulation t = Tessellate(std::span(&circle, 1));
  // Both hold 62 triangles for 64 corners, so the length comparison below is not skewed by a
  // differing count.
  EXPECT_EQ(t.triangles.size(), fan.triangles.size());
  EXPECT_LT(EdgeLength(t), 0.7f * EdgeLength(fan));
}

TEST(Tessellate, ATuftOfGrassThatLeansAwayFromThePlayerFoldsNoTriangleOver) {
  // The village's tuft, and the lean of the grass shader: its tips bend further than its roots.
  const Contour tuft{{-0.3f, -0.1f},    {-0.298f, 0.051f}, {-0.318f, 0.184f}, {-0.36f, 0.3f},   {-0.266f, 0.229f},
                     {-0.196f, 0.149f}, {-0.15f, 0.06f},   {-0.138f, 0.227f}, {-0.114f, 0.38f}, {-0.08f, 0.52f},
                     {-0.015f, 0.3f},   {0.02f, 0.08f},    {0.067f, 0.216f},  {0.127f, 0.329f}, {0.2f, 0.42f},
                     {0.178f, 0.23f},   {0.17f, 0.06f},    {0.222f, 0.131f},  {0.286f, 0.184f}, {0.36f, 0.22f},
                     {0.316f, 0.122f},  {0.289f, 0.016f},  {0.28f, -0.1f}};
  const Triangulation t = Tessellate(std::span(&tuft, 1));
  const auto leaning = [&](Vec2 player) {
    Triangulation bent = t;
    for (Vec2& point : bent.points) {
      // Runs from 0 at the roots, y -0.1, to 1 at the highest tip, y 0.52.
      const float height = (point.y + 0.1f) / 0.62f,
                  near = 1 - glm::smoothstep(0.8f, 2.2f, glm::length(point - player));
      // Points move sideways away from the player, by at most 0.5 at the tip. Only positions
      // change, so the indices still apply.
      point.x += height * std::clamp((point.x - player.x) * 2, -0.5f, 0.5f) * near;
    }
    return bent;
  };
  for (float x = -1.5f; x <= 1.5f; x += 0.01f) {
    const Triangulation bent = leaning({x, 0.2f});
    for (size_t first = 0; first < bent.triangles.size(); first += 3) ASSERT_GT(Turn(bent, first), 0) << x;
  }
}

}  // namespace
