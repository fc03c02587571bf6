/*
 * Builds small scenes from text and checks the ground in two ways: its solid shape by physics
 * queries, and its picture by the bounds of its renderers or the contents of its paper tiles. Each
 * test makes its own TestWorld, so nothing carries over from one to the next. The last one has
 * nothing to do with ground and checks the puffs of the screen effects.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "geometry/scenery/PaperLayers.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

Rect DrawnBounds(const Object& object) {
  Rect bounds = Rect::Nothing();
  for (const Renderer* piece : object.GetAllInChildren<Renderer>()) bounds.Include(piece->bounds());
  return bounds;
}

TEST(Ground, BlocksRoundARoomAreOnePieceOfRockWithAirInside) {
  TestWorld world;
  world.LoadText(R"(
- prefab: ground/cave
  components:
    VertexBlock: [[0, 0], [20, 0], [50, 0], [50, -30], [-30, -30], [-30, 0]]
    Ground: {style: {fill: "#000000", dressing: [{meshes: scenery/tuft, every: 0.5}]}}
  children: [{name: Roof, components: {VertexBlock: [[20, 0], [20, 8], [0, 8], [0, 0], [-30, 0], [-30, 38], [50, 38], [50, 0]]}}]
)");
  // The roof's outline leaves a notch of 20 by 8 units above the block's top at y 0. The point
  // lies in that closed room, so rays from it meet the floor at y 0 and the wall at x 20.
  EXPECT_TRUE(Physics::OverlapPoint({10, 4}).empty());
  EXPECT_NEAR(Physics::Raycast({10, 4}, -up2, 10).point.y, 0, 0.02f);
  EXPECT_NEAR(Physics::Raycast({10, 4}, right2, 20).point.x, 20, 0.02f);
  // Grass grows on the room's floor, and not where the two blocks meet beside it.
  const Rect floor{{0, -0.5f}, {20, 0.5f}}, seam{{-30, -0.5f}, {-1, 0.5f}};
  int onTheFloor = 0;
  for (const PaperTile* tile : world.Find("/Ground").GetAllInChildren<PaperTile>()) {
    for (const PaperTile::Cutout& cutout : tile->contents.cutouts) {
      // The fourth column of a placement is its translation, in the tile's own space.
      const Vec2 at = tile->transform().PointToWorld(Vec3(cutout.placement[3]));
      EXPECT_FALSE(seam.Contains(at));
      onTheFloor += floor.Contains(at);
    }
  }
  EXPECT_GT(onTheFloor, 10);
}

TEST(Ground, GrowsOnTopWhicheverWayItsShapeIsGivenExceptWhereBare) {
  // The first two outlines are one rectangle, given clockwise and counterclockwise. All tops lie
  // at y 0, so anything drawn above 0.3 must stand on them; the bare rectangle covers the last
  // one's whole top.
  const struct {
    std::string_view components;
    bool grows;
  } cases[] = {{"VertexBlock: [[0, 0], [30, 0], [30, -9], [0, -9]]", true},
               {"VertexBlock: [[0, 0], [0, -9], [30, -9], [30, 0]]", true},
               {"Terrain: {Size: [30, 18]}", true},
               {"VertexBlock: [[0, 0], [30, 0], [30, -9], [0, -9]], Ground: {bare: [[-1, -1, 31, 1]]}", false}};
  for (const auto& [components, grows] : cases) {
    TestWorld world;
    world.LoadText(fmt::format("- {{prefab: ground/village, components: {{{}}}}}", components));
    EXPECT_EQ(DrawnBounds(world.Find("/Ground")).max.y > 0.3f, grows) << components;
  }
}

TEST(Ground, AStratumBeginsAtItsDepthGivenOrTakenItsWaviness) {
  TestWorld world;
  world.LoadText(R"(
- prefab: ground/cave
  components:
    VertexBlock: [[0, 0], [40, 0], [40, -16], [0, -16]]
    Ground: {style: {fill: "#000000", shadow: false, strata: [{depth: 3, waviness: 1, color: "#ff0000"}]}}
)");
  const Color stratum = Color::red;
  std::vector<std::vector<Vec2>> shapes;
  for (const PaperTile* tile : world.Find("/Ground").GetAllInChildren<PaperTile>()) {
    auto corner = tile->contents.corners.begin();
    for (const auto& [count, color] : tile->contents.shapes) {
      if (color == stratum) shapes.emplace_back(corner, corner + static_cast<ptrdiff_t>(count));
      // The shapes share one list of corners, so the iterator must move on past shapes of other
      // colours too.
      corner += static_cast<ptrdiff_t>(count);
    }
  }
  // Tests that the point is to the left of each edge, which works for convex counterclockwise
  // shapes. The small tolerance keeps points on a seam between two shapes from being missed.
  const auto covered = [&](Vec2 point) {
    return std::ranges::any_of(shapes, [&](const std::vector<Vec2>& shape) {
      for (size_t i = 0; i < shape.size(); ++i) {
        if (Cross(shape[(i + 1) % shape.size()] - shape[i], point - shape[i]) < -1e-5f) return false;
      }
      return true;
    });
  };
  // Across the middle, where the top is the nearest edge.
  const auto shareCovered = [&](float depth) {
    int count = 0, points = 0;
    for (float x = 10.1f; x < 30; x += 0.37f, ++points) count += covered({x, -depth});
    return static_cast<float>(count) / static_cast<float>(points);
  };
  // With a waviness of 1 the stratum begins between depths 2 and 4, so 1.5 is above it everywhere
  // and 4.5 is in it everywhere.
  EXPECT_EQ(shareCovered(1.5f), 0);
  EXPECT_GT(shareCovered(2.8f), 0.1f) << "the wave lifts it in places";
  EXPECT_LT(shareCovered(3.2f), 0.9f) << "and lowers it in others";
  EXPECT_EQ(shareCovered(4.5f), 1);
  EXPECT_EQ(shareCovered(9), 1);
}

TEST(ScreenEffects, PuffsTakeTurnsInFrontOfTheCharacters) {
  TestWorld world;
  world.LoadText("- {prefab: effects/screen_effects}");
  ScreenEffects& effects = *ScreenEffects::S;
  effects.LaunchPuffParticle({1, 2, 3});
  // The first launch goes to PuffParticle2 and the next to PuffParticle. A puff keeps its x and y,
  // while its z becomes -5.
  EXPECT_EQ(effects.PuffParticle2->particleCount(), 15);
  EXPECT_EQ(effects.PuffParticle->particleCount(), 0);
  effects.LaunchPuffParticle({4, 5, 6});
  EXPECT_EQ(effects.PuffParticle->particleCount(), 15);
  EXPECT_EQ(effects.PuffParticle->transform().position(), Vec3(4, 5, -5));
}

}  // namespace
