#include "engine/render/HiddenCut.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

using Vertex = HiddenCut::Vertex;
using Rgba = glm::u8vec4;

/// Triangles given nearest first, each of one colour or of three, in a viewport's own pixels.
struct Scene {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Add(Vec2 a, Vec2 b, Vec2 c, Rgba color) { Add(a, b, c, {color, color, color}); }
  void Add(Vec2 a, Vec2 b, Vec2 c, std::array<Rgba, 3> colors) {
    for (const auto& [at, color] : {std::pair{a, colors[0]}, {b, colors[1]}, {c, colors[2]}}) {
      indices.push_back(static_cast<uint32_t>(vertices.size()));
      vertices.push_back({Vec3(at, 0), color, at / 100.f});
    }
  }
  /// Of corners that its triangles share, as the painter gives them.
  void AddQuad(Vec2 min, Vec2 max, Rgba color) {
    AddFan(std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, color);
  }
  void AddFan(std::span<const Vec2> corners, Rgba color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec2 at : corners) vertices.push_back({Vec3(at, 0), color, at / 100.f});
    for (uint32_t k = 1; k + 1 < corners.size(); ++k) indices.insert(indices.end(), {first, first + k, first + k + 1});
  }
};

std::vector<Vec2> Circle(Vec2 center, float radius, int corners) {
  std::vector<Vec2> circle;
  for (int k = 0; k < corners; ++k) {
    const float angle = 2 * pi * static_cast<float>(k) / static_cast<float>(corners);
    circle.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return circle;
}

struct Cut {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

Cut CutOf(const Scene& scene, const Rect& viewport) {
  HiddenCut cut;
  const Mat4 toScreen = glm::ortho(0.f, viewport.width(), 0.f, viewport.height());
  cut.Cut(scene.vertices, scene.indices, toScreen, viewport);
  Cut result{scene.vertices, {cut.indices().begin(), cut.indices().end()}};
  std::ranges::copy(cut.addedVertices(), std::back_inserter(result.vertices));
  return result;
}

/// Where a point lies in a triangle, as the weights of its corners; nothing if it lies outside or within a hair of
/// an edge, where the rasteriser's rounding decides.
std::optional<Vec3> WeightsAt(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const float area = Cross(b - a, c - a);
  if (area == 0) return std::nullopt;
  const Vec3 weights =
      Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) / area;
  const float hair =
      0.01f * std::sqrt(std::max({SqrLength(b - a), SqrLength(c - b), SqrLength(a - c)})) / std::abs(area);
  const float least = std::min({weights.x, weights.y, weights.z});
  if (least < -hair) return std::nullopt;
  if (least < hair) return Vec3(-1);
  return weights;
}

/// The colour that nearest-first triangles leave at a point, if no edge passes too near it to say.
std::optional<Rgba> SeenAt(Vec2 point, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto at = [&](size_t k) { return Vec2(vertices[indices[i + k]].position()); };
    const std::optional<Vec3> weights = WeightsAt(point, at(0), at(1), at(2));
    if (!weights) continue;
    if (weights->x < 0) return std::nullopt;
    Vec4 color(0);
    for (size_t k = 0; k < 3; ++k) color += (*weights)[static_cast<int>(k)] * Vec4(vertices[indices[i + k]].color());
    return Rgba(glm::round(color));
  }
  return Rgba(0);
}

/// How many triangles the rasteriser tests the point against its depth for.
int TestsAt(Vec2 point, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  int tests = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto at = [&](size_t k) { return Vec2(vertices[indices[i + k]].position()); };
    tests += WeightsAt(point, at(0), at(1), at(2)).has_value();
  }
  return tests;
}

constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

TEST(HiddenCut, LeavesEverySampleAsItWasAndDrawsLess) {
  struct Case {
    std::string_view name;
    Scene scene;
    Rect viewport;
    float testsLeft;  ///< Of the samples' depth tests, at most.
  };
  std::vector<Case> cases;
  {
    Scene hills;  // A near hill, a far mountain and the sky behind both.
    hills.Add({-40, -10}, {420, -10}, {150, 170}, green);
    hills.Add({200, -20}, {600, -20}, {400, 260}, blue);
    hills.AddQuad({-500, -500}, {900, 900}, red);
    cases.push_back({"hills", hills, {{0, 0}, {512, 256}}, 0.75f});
  }
  {
    Scene skyBehindAQuad;  // The sky of three colours, split by another screen's viewport.
    skyBehindAQuad.AddQuad({40, 40}, {300, 200}, green);
    skyBehindAQuad.Add({-300, -300}, {900, -300}, {300, 900}, {red, blue, Rgba(255, 255, 255, 255)});
    cases.push_back({"gradient", skyBehindAQuad, {{320, 16}, {640, 256}}, 0.9f});
  }
  {
    Scene sun;  // A round sun of thin triangles, none of which covers a cell alone.
    sun.AddFan(Circle({128, 128}, 100, 24), Rgba(255, 255, 0, 255));
    sun.AddQuad({-10, -10}, {266, 266}, blue);
    cases.push_back({"sun", sun, {{0, 0}, {256, 256}}, 0.9f});
  }
  {
    Scene notch;  // A shape with a corner that points in, which covers most as two convex ones.
    // Fanned from the bottom left, as the corner at (66, 66) points in.
    const std::vector<Vec2> corners{{-2, -2}, {130, -2}, {130, 66}, {66, 66}, {66, 130}, {-2, 130}};
    notch.AddFan(corners, green);
    notch.AddQuad({-10, -10}, {138, 138}, red);
    cases.push_back({"notch", notch, {{0, 0}, {128, 128}}, 0.82f});
  }
  {
    // Two triangles that share an edge, the second folded back over the first, which mustn't make a shape that
    // covers less than each of them does alone.
    Scene fold;
    fold.AddFan(std::array{Vec2(-10, -10), Vec2(250, -10), Vec2(250, 250), Vec2(180, 30)}, green);
    fold.AddQuad({-20, -20}, {276, 276}, red);
    cases.push_back({"fold", fold, {{0, 0}, {256, 256}}, 0.95f});
  }
  {
    Scene halves;  // Two shapes that overlap halfway across a column of cells, and cover it together.
    halves.AddQuad({-10, -10}, {52, 138}, green);
    halves.AddQuad({44, -10}, {138, 138}, blue);
    halves.AddQuad({-20, -20}, {148, 148}, red);
    cases.push_back({"halves", halves, {{0, 0}, {128, 128}}, 0.55f});
  }
  {
    // A viewport off the tiles' lines, with small triangles in the tiles that it cuts through at either side.
    Scene edges;
    edges.AddQuad({20, -10}, {100, 100}, green);
    edges.Add({0.2f, 40}, {3, 40}, {0.2f, 46}, red);
    edges.Add({126, 40}, {128.8f, 40}, {128.8f, 46}, red);
    edges.AddQuad({-10, -10}, {140, 100}, blue);
    cases.push_back({"edges", edges, {{4, 12}, {133, 101}}, 0.8f});
  }
  {
    Scene small;  // Too small to cut, or off the screen.
    small.Add({10, 10}, {40, 10}, {10, 40}, green);
    small.Add({5, 5}, {45, 5}, {5, 45}, red);
    small.Add({-90, -90}, {-10, -90}, {-10, -10}, blue);
    cases.push_back({"small", small, {{0, 0}, {64, 64}}, 1});
  }
  for (const auto& [name, scene, viewport, testsLeft] : cases) {
    const Cut cut = CutOf(scene, viewport);
    int compared = 0, testsBefore = 0, testsAfter = 0;
    // Points on a grid finer than the pixels, none of them on a line between pixels.
    for (float y = 0.125f; y < viewport.height(); y += 0.75f) {
      for (float x = 0.375f; x < viewport.width(); x += 0.75f) {
        testsBefore += TestsAt({x, y}, scene.vertices, scene.indices);
        testsAfter += TestsAt({x, y}, cut.vertices, cut.indices);
        const std::optional<Rgba> before = SeenAt({x, y}, scene.vertices, scene.indices);
        const std::optional<Rgba> after = SeenAt({x, y}, cut.vertices, cut.indices);
        if (!before || !after) continue;
        ++compared;
        const glm::ivec4 change = glm::abs(glm::ivec4(*before) - glm::ivec4(*after));
        ASSERT_LE(std::max({change.r, change.g, change.b, change.a}), 1) << name << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(compared, viewport.width() * viewport.height()) << name;
    EXPECT_LE(testsAfter, testsBefore * testsLeft) << name;
  }
}

TEST(HiddenCut, KeepsSmallTrianglesWholeAndLeavesOutThoseBehindCoveredCellsOrOffTheScreen) {
  Scene scene;
  // Its diagonal crosses the two cells that the first two red triangles lie in, which no one half covers whole.
  scene.AddQuad({-4, -4}, {65, 68}, green);
  scene.Add({10, 10}, {20, 10}, {10, 20}, red);
  scene.Add({40, 40}, {50, 40}, {40, 50}, red);
  scene.Add({-90, -90}, {-10, -90}, {-10, -10}, blue);
  scene.Add({70, 10}, {80, 10}, {70, 20}, red);  // Beside the square.
  scene.Add({56, 10}, {72, 10}, {56, 20}, red);  // Behind its edge, and partly beside it.
  const Cut cut = CutOf(scene, {{0, 0}, {128, 64}});
  // What is kept is kept whole, since cutting a small triangle would spare nothing that costs.
  EXPECT_EQ(cut.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 13, 14, 15, 16, 17, 18}));
}

TEST(HiddenCut, LeavesOutASmallTriangleBehindTheCoveredPartOfACell) {
  Scene scene;
  scene.AddQuad({-4, -4}, {49, 68}, green);  // Half of the second column of cells.
  scene.Add({34, 10}, {46, 10}, {34, 20}, red);
  scene.Add({44, 10}, {56, 10}, {44, 20}, red);  // Partly beside it.
  EXPECT_EQ(CutOf(scene, {{0, 0}, {128, 64}}).indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 7, 8, 9}));
}

TEST(HiddenCut, CutsABatchBehindAllByWhatTheBatchesBeforeItCoverWholeInTheSameViewport) {
  const Rect viewport{{0, 0}, {128, 64}};
  Scene left, right, behind;
  left.AddQuad({-4, -4}, {66, 68}, green);
  right.AddQuad({62, -4}, {132, 68}, red);
  behind.AddQuad({0, 0}, {128, 64}, blue);
  HiddenCut cut;
  const auto cutIn = [&](const Scene& scene, HiddenCut::Among among, const Rect& area) {
    cut.Cut(scene.vertices, scene.indices, glm::ortho(0.f, area.width(), 0.f, area.height()), area, among);
    Cut result{scene.vertices, {cut.indices().begin(), cut.indices().end()}};
    std::ranges::copy(cut.addedVertices(), std::back_inserter(result.vertices));
    return result;
  };
  // How many of the background's triangles a point on the left and one on the right are tested against.
  const auto behindTests = [&](const Rect& area = {{0, 0}, {128, 64}}) {
    const Cut cutBehind = cutIn(behind, HiddenCut::Among::Behind, area);
    return std::pair(TestsAt({40, 30}, cutBehind.vertices, cutBehind.indices),
                     TestsAt({100, 30}, cutBehind.vertices, cutBehind.indices));
  };
  using enum HiddenCut::Among;
  cutIn(left, Before, viewport);
  cutIn(right, Alone, viewport);  // Clipped, it may leave some of what it covers undrawn.
  EXPECT_EQ(behindTests(), std::pair(0, 1));

  cut.Forget();
  EXPECT_EQ(behindTests(), std::pair(1, 1));

  cutIn(right, Before, viewport);
  cutIn(left, Before, viewport);
  EXPECT_EQ(behindTests(), std::pair(0, 0));
  EXPECT_EQ(behindTests({{0, 0}, {128, 65}}), std::pair(1, 1)) << "another viewport";
}

TEST(HiddenCut, LeavesOutATriangleThatNamesAMissingVertex) {
  Scene scene;
  scene.AddQuad({-10, -10}, {128, 266}, green);
  scene.indices.insert(scene.indices.end(), {0, 1, 9});
  scene.AddQuad({-10, -10}, {266, 266}, red);  // Cut behind the green one, which adds corners.
  const Cut cut = CutOf(scene, {{0, 0}, {256, 256}});
  // Past the given vertices lie the ones that the cut adds, which the bad triangle must not come to name.
  ASSERT_GT(cut.vertices.size(), 10);
  for (size_t i = 0; i + 2 < cut.indices.size(); i += 3) {
    EXPECT_LT(std::max({cut.indices[i], cut.indices[i + 1], cut.indices[i + 2]}), cut.vertices.size());
    EXPECT_FALSE(cut.indices[i] == 0 && cut.indices[i + 1] == 1 && cut.indices[i + 2] == 9) << "at " << i;
  }
}

TEST(HiddenCut, ATriangleWhoseCornersOrAreaAreNotNumbersCoversNothing) {
  // A corner that is not a number; corners so far apart that the area is past what a float holds.
  for (const std::array<Vec2, 3>& corners : {std::array{Vec2(0, 0), Vec2(256, 256), Vec2(std::nanf(""))},
                                             std::array{Vec2(0, -1e38f), Vec2(256, -1e38f), Vec2(128, 3e38f)}}) {
    Scene scene;
    scene.Add(corners[0], corners[1], corners[2], red);
    scene.AddQuad({0, 0}, {256, 256}, green);
    EXPECT_EQ(CutOf(scene, {{0, 0}, {256, 256}}).indices, scene.indices) << corners[1].y;
  }
}

}  // namespace
