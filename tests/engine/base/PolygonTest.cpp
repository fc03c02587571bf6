#include <gtest/gtest.h>

#include <numbers>

#include "engine/base/Polygon.h"

namespace {

using namespace engine;

constexpr size_t mostCorners = 8;

/// A slab of ground four wide, whose top follows `height` through many short edges, as a rounded outline's does.
std::vector<Vec2> Ground(float (*height)(float)) {
  constexpr int steps = 60;
  std::vector<Vec2> outline{{4, -1}};
  for (int i = steps; i >= 0; --i) {
    const float x = 4.f * static_cast<float>(i) / steps;
    outline.emplace_back(x, height(x));
  }
  outline.emplace_back(0, -1);
  return outline;  // anticlockwise
}

bool IsConvex(const std::vector<Vec2>& corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
    if (Cross(b - a, c - b) < -1e-5f) return false;
  }
  return true;
}

TEST(Polygon, StripsCoverAGroundWithFewConvexPieces) {
  const struct {
    const char* name;
    float (*height)(float);
    size_t mostStrips;
  } grounds[] = {
      // A hump joins its slivers in runs of up to six; a dip can't, since no two of them make a convex piece.
      {"hump", [](float x) { return std::sin(x * std::numbers::pi_v<float> / 4); }, 12},
      {"dip", [](float x) { return -std::sin(x * std::numbers::pi_v<float> / 4); }, 60},
      {"flat", [](float) { return 0.f; }, 1},
  };
  for (const auto& [name, height, mostStrips] : grounds) {
    SCOPED_TRACE(name);
    const std::vector<std::vector<Vec2>> paths{Ground(height)};
    const std::vector<std::vector<Vec2>> strips = ConvexStrips(paths, mostCorners);
    float covered = 0;
    for (const std::vector<Vec2>& strip : strips) {
      EXPECT_LE(strip.size(), mostCorners);
      EXPECT_TRUE(IsConvex(strip));
      covered += SignedArea(strip);
    }
    EXPECT_NEAR(covered, SignedArea(paths[0]), 1e-3f) << "the strips cover the ground once";
    EXPECT_LE(strips.size(), mostStrips);
    EXPECT_LT(strips.size(), Trapezoids(paths).size() / 4 + mostStrips) << "fewer than the slivers";
  }
}

TEST(Polygon, StripsLeaveAHoleOpen) {
  const std::vector<std::vector<Vec2>> paths{{{0, 0}, {6, 0}, {6, 4}, {0, 4}}, {{2, 1}, {2, 3}, {4, 3}, {4, 1}}};
  float covered = 0;
  for (const std::vector<Vec2>& strip : ConvexStrips(paths, mostCorners)) covered += SignedArea(strip);
  EXPECT_NEAR(covered, 24 - 4, 1e-4f);
}

}  // namespace
