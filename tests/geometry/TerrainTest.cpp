/*
 * Loads terrains and blocks from text and checks the collider points they produce, by exact
 * points, by the sharpest turn or by where a ray from above lands. Triangulator and
 * PolygonColliderForMeshes are also called directly, on shapes small enough to work out by hand.
 * Outlines that can't be used are checked by the faults that the world collects while it loads
 * them.
 */
#include "geometry/terrain/Terrain.h"

#include "engine/base/Polygon.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/terrain/MeshColliders.h"
#include "geometry/terrain/Triangulator.h"
#include "geometry/terrain/Vertex3000.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace Bobolulu::Terrain;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The size is asserted first, which leaves this helper early and keeps the loop from reading past
// a shorter list.
void ExpectPath(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_LT(glm::distance(actual[i], expected[i]), 1e-3f) << "point " << i;
}

/// The sharpest turn from one edge of a closed outline to the next at a point within `where`, in degrees.
float SharpestTurn(const std::vector<Vec2>& outline, Rect where = {Vec2(-infinity), Vec2(infinity)}) {
  float sharpest = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (!where.Contains(outline[i])) continue;
    const Vec2 before = outline[(i + outline.size() - 1) % outline.size()], after = outline[(i + 1) % outline.size()];
    const float cosine = glm::dot(Normalized(outline[i] - before), Normalized(after - outline[i]));
    // Rounding can take the cosine of a straight run just past 1, where acos gives no number, so
    // it is clamped.
    sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f))));
  }
  return sharpest;
}

bool PassesThrough(const std::vector<Vec2>& outline, Vec2 point) {
  return std::ranges::any_of(outline, [&](Vec2 at) { return glm::distance(at, point) < 1e-3f; });
}

// fmt turns each doubled brace into a single one and fills only the two plain pairs.
std::string TerrainWithNode(std::string_view position, std::string_view node) {
  return fmt::format(
      "- {{name: T, components: {{Terrain: {{Size: [10, 4]}}}}, children: "
      "[{{name: N, position: {}, components: {{TerrainNode: {}}}}}]}}",
      position, node);
}

TEST(Terrain, NodesHaveTheirProfiles) {
  // The node stands at x 2 and height 2, so 1 and 3 are its two ends and 3.01 is already outside
  // it. TriangleRight, for one, climbs from 0 over 1 to 2 between them.
  const struct {
    std::string_view type;
    float atLeft, atMiddle, atRight;
  } cases[] = {{"Square", 2, 2, 2}, {"TriangleRight", 0, 1, 2},     {"TriangleLeft", 2, 1, 0},
               {"Sine", 0, 2, 0},   {"Gauss", 0.0044f, 2, 0.0044f}, {"Circle", 0, 0, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.type);
    TestWorld world;
    world.LoadText(TerrainWithNode("[2, 2]", fmt::format("{{Type: {}}}", expected.type)));
    const Terrain& terrain = world.Get<Terrain>("/T");
    EXPECT_NEAR(terrain.GetValue(1), expected.atLeft, 1e-4f);
    EXPECT_NEAR(terrain.GetValue(2), expected.atMiddle, 1e-4f);
    EXPECT_NEAR(terrain.GetValue(3), expected.atRight, 1e-4f);
    EXPECT_EQ(terrain.GetValue(3.01f), 0);
  }
}

TEST(Terrain, ColliderKeepsOnlyTheEndsOfFlatRuns) {
  TestWorld world;
  world.LoadText(TerrainWithNode("[2, 1]", "{Type: Square}"));
  // Neighbouring samples are 0.1 apart, as the step from {1, 0} to {1.1, 1} shows, and those
  // inside a level stretch are gone. The bottom lies at half the height, -2.
  ExpectPath(world.Get<PolygonCollider>("/T").points(),
             {{-5, -2}, {-5, 0}, {1, 0}, {1.1, 1}, {3, 1}, {3.1, 0}, {5, 0}, {5, -2}});
}

TEST(Terrain, PlateauAtTheRightEdgeIsFlatToStandOn) {
  TestWorld world;
  world.LoadText(TerrainWithNode("[4, 1]", "{Type: Square, Radius: 2}"));
  // The node covers x 2 to 6 but the terrain ends at 5, so the edge cuts through the plateau.
  EXPECT_NEAR(Physics::Raycast({4.5f, 5}, -up2, 10).point.y, 1, 0.02f);
}

TEST(Triangulator, FillsConcaveOutlinesEitherWayRoundAndGivesUpOnLines) {
  std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  // The second turn has the same outline in the opposite order. Both must give clockwise
  // triangles, so the signed areas sum to -10, the size of the outline without its notch.
  for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(notched)) {
    const std::vector<int> indices = Triangulator(notched).Triangulate();
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      area += SignedArea(std::array{notched[indices[i]], notched[indices[i + 1]], notched[indices[i + 2]]});
    }
    EXPECT_FLOAT_EQ(area, -10);
  }
  EXPECT_TRUE(Triangulator(std::array<Vec2, 3>{{{0, 0}, {1, 1}, {2, 2}}}).Triangulate().empty());
}

TEST(MeshColliders, TraceEachIslandUpToThePointLimit) {
  TestWorld world;
  world.LoadText("- {name: Islands, components: {PolygonCollider: {}}}");
  auto& collider = world.Get<PolygonCollider>("/Islands");
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}};
  mesh.AddQuad(0, 1, 2, 3);
  mesh.AddQuad(4, 5, 6, 7);

  // Each square has four corners. A limit of 7 still lets the second one be traced; at 6 it is
  // dropped, and the object's path is logged.
  PolygonColliderForMeshes::CreateFromMesh(mesh, collider, 7);
  ASSERT_EQ(collider.paths().size(), 2u);
  ExpectPath(collider.paths()[1], {{3, 0}, {4, 0}, {4, 1}, {3, 1}});
  PolygonColliderForMeshes::CreateFromMesh(mesh, collider, 6);
  EXPECT_EQ(collider.paths().size(), 1u);
  EXPECT_TRUE(world.Logged("/Islands"));

  // From vertex 0 the boundary runs into a loop that doesn't lead back.
  mesh.triangles = {1, 2, 3, 0, 1, 4};
  // The two triangles touch only at vertex 1, where the walk can turn into the wrong one. That
  // must end in an error and not in an endless walk.
  EXPECT_THROW(PolygonColliderForMeshes::CreateFromMesh(mesh, collider, 1000), GameError);
}

TEST(MeshColliders, OptimizerDropsPointsWithinTheTolerance) {
  TestWorld world;
  world.LoadText(R"(
- name: Slab
  components:
    PolygonCollider: [[0, 0], [2, 0.05], [4, 0], [4, 2], [2, 2.5], [0, 2]]
    PolygonColliderOptimizer: 0.1
)");
  // {2, 0.05} is 0.05 off the line between its neighbours and goes; {2, 2.5} is 0.5 off and stays.
  ExpectPath(world.Get<PolygonCollider>("/Slab").points(), {{0, 0}, {4, 0}, {4, 2}, {2, 2.5}, {0, 2}});
}

TEST(VertexBlock, CurvesBulgeByTheExtrusionOfTheirFirstPoint) {
  // Two ways to write one block. Only the edge from {4, 0} is curved, so the extrusions of 9 have
  // no effect, and entries missing from Smooths count as false. A step of 0.5 puts a single point
  // on the curve, halfway, where an extrusion of 4 bulges by 1.
  for (const std::string_view block :
       {"{Points: [[0, 0], [4, 0], [4, 4], [0, 4]], Smooths: [false, true], Extrusions: [9, 4, 9], Step: 0.5}",
        "{Corners: [[0, 0], [4, 0, 4], [4, 4], [0, 4]], Step: 0.5}"}) {
    TestWorld world;
    world.LoadText(fmt::format("- {{name: Block, components: {{VertexBlock: {}}}}}", block));
    ExpectPath(world.Get<PolygonCollider>("/Block").points(), {{0, 0}, {4, 0}, {5, 2}, {4, 4}, {0, 4}});
  }
}

TEST(VertexBlock, RoundedCornersTurnGentlyFromEdgeToEdge) {
  // In the first case a curve runs from {3, 0} to {4, 1} about the corner {4, 0}: halfway, x is
  // 3/4 + 4/2 + 4/4 = 3.75 and y is 1/4. In the third, only the short edge cuts the rounding, from
  // 2 to 0.5, so the curve runs from {4, 0} to {6, 0.5} and passes {5.5, 0.125}.
  const struct {
    std::string_view block;
    std::vector<Vec2> passesThrough;
    float sharpestTurn;
  } cases[] = {
      // Halfway round, a quarter of the way from the corner to the middle of the two ends, as a parabola.
      {"{Corners: [[0, 0], [4, 0], [4, 4], [0, 4]], Rounding: 1}", {{3.75f, 0.25f}, {2, 0}, {0.25f, 3.75f}}, 12},
      // A rounding of a corner's own, and a corner kept sharp.
      {"{Corners: [[0, 0], {at: [4, 0], round: 1}, [4, 4], {at: [0, 4], round: 0}], Rounding: 0.5}",
       {{3.75f, 0.25f}, {0, 4}, {3.875f, 3.875f}},
       90},
      // No further than half an edge: the curves at either end of a short one meet in its middle.
      {"{Corners: [[0, 0], [6, 0], [6, 1], [0, 1]], Rounding: 2}", {{5.5f, 0.125f}, {6, 0.5f}, {3, 1}}, 15},
      // Nor where a curve starts or ends.
      {"{Corners: [[0, 0], [4, 0, 0], [4, 4], [0, 4]], Rounding: 1}", {{4, 0}, {4, 4}, {0.25f, 0.25f}}, 90},
  };
  for (const auto& [block, passesThrough, sharpestTurn] : cases) {
    SCOPED_TRACE(block);
    TestWorld world;
    world.LoadText(fmt::format("- {{name: Block, components: {{VertexBlock: {}}}}}", block));
    const std::vector<Vec2>& outline = world.Get<PolygonCollider>("/Block").points();
    for (const Vec2 point : passesThrough) EXPECT_TRUE(PassesThrough(outline, point)) << point.x << ", " << point.y;
    EXPECT_LT(SharpestTurn(outline), sharpestTurn + 0.01f);
  }
}

TEST(VertexBlock, RoundedDunesAreAsLowAsAParabolaOnTheirPeaks) {
  TestWorld world;
  world.LoadText(R"(
- name: Dunes
  components:
    VertexBlock: [[-8, 0], [0, 0], {at: [8, 2], round: 8}, {at: [16, 0], round: 8}, {at: [24, 2], round: 8}, [32, 0],
                  [40, 0], [40, -5], [-8, -5]]
)");
  // The rectangle leaves out the sharp corners at the dunes' feet, {0, 0} and {32, 0}.
  EXPECT_LT(SharpestTurn(world.Get<PolygonCollider>("/Dunes").points(), {{1, -1}, {31, 3}}), 6);
  // A rounding of 8 is cut to half an edge, so the first dune's curve runs from {4, 1} to {12, 1}
  // about {8, 2} and peaks at 1/4 + 2/2 + 1/4 = 1.5.
  for (const auto [x, height] : {std::pair{8.f, 1.5f}, {16.f, 0.5f}, {24.f, 1.5f}, {-4.f, 0.f}}) {
    EXPECT_NEAR(Physics::Raycast({x, 5}, -up2, 10).point.y, height, 0.02f) << x;
  }
}

TEST(VertexBlock, OutlineTooFineForItsColliderIsAnError) {
  TestWorld world;
  world.LoadText(R"(
- name: Fine
  components: {VertexBlock: {Corners: [[0, 0], [4, 0], [4, 4], [0, 4]], Rounding: 1, Step: 0.005}}
)");
  // The error doesn't come out of LoadText; the world keeps it as a fault until it is taken.
  EXPECT_THAT(world.TakeFaults(), Contains(HasSubstr("more than a collider's 1001")));
}

TEST(VertexBlock, OutlineThatCrossesItselfNamesItsObject) {
  TestWorld world;
  world.LoadText("- {name: Bow, components: {VertexBlock: [[0, 0], [4, 4], [4, 0], [0, 5]]}}");
  // The first edge, from {0, 0} to {4, 4}, is crossed by the third, from {4, 0} to {0, 5}.
  EXPECT_THAT(world.TakeFaults(), Contains(HasSubstr("/Bow crosses itself")));
}

TEST(Vertex3000, ModifiersBulgeABoxAndAMovedCornerRebuildsAPolygon) {
  TestWorld world;
  world.LoadText(R"(
- {name: BoxShape}
- {name: PolygonShape}
- name: Blocks
  components: {Vertex3000: {}}
  children:
    - {name: Box, components: {VertexBlockBox: {Object: /BoxShape, Size: [8, 2], Distance: 0.5}}}
    - {name: Bulge, position: [0, 1.5], components: {VertexModifier: {}}}
    - name: Polygon
      position: [20, 0]
      components: {VertexBlockPolygon: {Object: /PolygonShape, Distance: 0.5}}
      children: [{name: TooNear, position: [0, 0.1]}, {name: Top, position: [0, 4]}, {name: Side, position: [4, 0]}]
    - {name: Wide, position: [24, 0.1], components: {VertexModifier: {Radius: 3, Strength: 0.05}}}
)");
  // The box is 20 units round, with a vertex every 0.5. Its top is at y 1, and the modifier half a
  // unit above lifts that by 0.25.
  EXPECT_EQ(world.Get<Vertex3000::VertexBlockBox>("/Blocks/Box").Vertices.size(), 40u);
  EXPECT_NEAR(world.Get<PolygonCollider>("/BoxShape").bounds().max.y, 1.25f, 1e-3f);

  // The new place is about 7 units from the Wide modifier, whose radius is 3, so the corner's
  // height stays 6. The collider follows when the next frame runs.
  world.Find("/Blocks/Polygon/Top").transform().SetPosition2({20, 6});
  world.Run();
  EXPECT_NEAR(world.Get<PolygonCollider>("/PolygonShape").bounds().max.y, 6, 1e-3f);
}

}  // namespace
