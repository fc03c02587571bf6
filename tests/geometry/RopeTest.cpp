/*
 * Puts weight, breaks and pulls on bridges and ropes, and gives them time to settle before
 * checking them. A PhysicLine is looked at in three ways: by its segments' transforms, by its
 * drawn curve through GetPoint, and by the points of its line renderers. The bridges of the real
 * scenes run in a Playthrough, while the worm path is only asked for positions.
 */
#include "characters/Arena.h"
#include "engine/render/LineRenderer.h"
#include "geometry/lines/OldWorm.h"
#include "geometry/ropes/CreateRope.h"
#include "geometry/ropes/PhysicLine.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

using Rope = Arena;

TEST_F(Rope, ABridgeCarriesThePlayerAcrossAndBack) {
  Build("- {prefab: ropes/bridge, position: [3, 0]}\n" + Block("Bank", 15, -30, 40, 0), 3);
  float lowest = 9;
  for (const auto& [side, goal] : {std::pair{1.f, 18.f}, {-1.f, 0.f}}) {
    world.Hold("Horizontal", side);
    ASSERT_TRUE(world.RunUntil(
        [&] {
          lowest = std::min(lowest, position().y);
          // Multiplying by the side lets one comparison serve both ways: on the way back to 0, x
          // -0.1 gives -0.1 * -1 = 0.1, which is past the goal.
          return (position().x - goal) * side > 0;
        },
        5));
  }
  EXPECT_GT(lowest, 0);
}

TEST_F(Rope, ABridgeWaitsInItsDrawnShapeUntilSomebodyStepsOnIt) {
  Build("- {prefab: ropes/bridge, position: [3, 0]}\n" + Block("Bank", 15, -30, 40, 0), 3);
  PhysicLine& line = world.First<PhysicLine>();
  const Transform& middle = *line.segments[6].transform;
  // Copied before anybody moves, while the reference to the middle segment follows it as it sinks.
  const Vec2 drawn = line.GetPoint(0.5f);
  EXPECT_TRUE(line.IsSleeping());
  EXPECT_LT(glm::distance(middle.position2(), drawn), 0.01f);

  world.Hold("Horizontal", 1);
  ASSERT_TRUE(world.RunUntil([&] { return position().x > 8; }, 5));
  EXPECT_FALSE(line.IsSleeping());
  EXPECT_LT(middle.position().y, drawn.y - 0.05f);
}

// A bridge rests in the shape it is built in, so that shape must be free: a plank built in the ground is pushed out in
// the first step and then rests askew.
TEST(Bridges, RestWhereTheyAreBuiltInEveryScene) {
  for (const auto& [scene, story] : {std::pair{"02_VILLAGE", 5}, {"02_VILLAGE", 2}, {"02_SWAMP", 11}}) {
    Playthrough play("bridges", {.scene = scene, .story = story});
    std::vector<std::pair<const Transform*, Vec2>> built;
    for (const PhysicLine* line : Scenes::FindAll<PhysicLine>()) {
      if (line->isSnapped) continue;
      for (const PhysicLine::LineSegment& segment : line->segments)
        built.emplace_back(&*segment.transform, segment.transform->position2());
    }
    // Without any segments the loop below would check nothing and pass.
    ASSERT_FALSE(built.empty()) << scene;
    play.Step(2);
    for (const auto& [segment, at] : built)
      EXPECT_LT(glm::distance(segment->position2(), at), 0.03f) << scene << " " << segment->object().path();
  }
}

TEST_F(Rope, ASnappedBridgeHangsFromBothPosts) {
  Build("- {prefab: ropes/bridge, position: [3, 12]}\n");
  PhysicLine& line = world.First<PhysicLine>();
  line.Break(false);
  line.Break(false);
  world.RunSeconds(8);
  EXPECT_FALSE(line.lineRenderer->enabled());
  // The first half hangs from the post at x 3 and its loose end comes last; the second hangs from
  // the post at x 15 and its loose end comes first. GetPoint still gives the unbroken curve.
  EXPECT_LT(glm::distance(XY(line.SnapLine1->points.back()), Vec2(3, 5.8f)), 1.5f);
  EXPECT_LT(glm::distance(XY(line.SnapLine2->points.front()), Vec2(15, 5.8f)), 1.5f);
  EXPECT_NEAR(line.GetPoint(0.5f).y, 10.85f, 0.01f);
}

TEST_F(Rope, AFoldedLineFallsOpenToItsLength) {
  Build("- {prefab: ropes/hanging, position: [5, 10], components: {PhysicLine: {startFolded: true}}}\n");
  PhysicLine& line = world.First<PhysicLine>();
  // While folded, the far pin lies at the line's start; unfolded, the line hangs 5 units down from
  // there.
  EXPECT_EQ(line.pinPoint2->transform().position2(), Vec2(5, 10));
  line.Unfold();
  world.RunSeconds(6);
  EXPECT_LT(glm::distance(XY(line.lineRenderer->points.back()), Vec2(5, 5)), 0.4f);
}

TEST_F(Rope, ATetherDragsItsOtherEndAndStoresNoPullDuringAPause) {
  Build(R"(
- {name: A, position: [5, 9], components: {Body: {gravityScale: 0, drag: 1}, CircleCollider: 0.2}}
- {name: B, position: [10, 9], components: {Body: {gravityScale: 0, drag: 1}, CircleCollider: 0.2}}
- prefab: ropes/tether
  components: {CreateRope: {TargetA: /A, TargetB: /B, GravityScale: 0}}
)");
  Body& a = world.Get<Body>("/A");
  world.Get<Body>("/B").SetVelocity({12, 0});
  world.RunSeconds(4);
  EXPECT_GT(a.position().x, 7);

  world.First<Bobolulu::Rope::CreateRope>().MaxDistanceMultiplier = 0;
  // Pull added up in each frame while time stands still would be let loose in the first steps
  // afterwards and throw A off faster than 2.
  Time::SetScale(0);
  world.RunSeconds(3);
  Time::SetScale(1);
  world.Run(3);
  EXPECT_LT(glm::length(a.velocity()), 2);
}

TEST(WormPath, WrapsAndShiftsBeforeTheSceneHasStarted) {
  TestWorld world;
  world.LoadText(R"(
- name: Path
  active: false
  components: {WormPath: [., B, C]}
  children: [{name: B, position: [6, 0]}, {name: C, position: [6, 4]}]
)");
  auto& path = world.First<Bobolulu::Worm::WormPath>();
  // The path is 10 long, 6 to the right and then 4 up, with no way counted from C back to the
  // start. So 11 wraps to 1, and -1 to 9, which is 3 up the second leg. The offset goes to the
  // left of the way: at 8 it turns {6, 2} into {5.5, 2}.
  const std::tuple<float, float, Vec2> cases[]{{1, 0, {1, 0}},  {11, 0, {1, 0}},      {10, 0, {0, 0}},
                                               {-1, 0, {6, 3}}, {3, 0.5f, {3, 0.5f}}, {8, 0.5f, {5.5f, 2}}};
  for (const auto& [distance, offset, expected] : cases) {
    EXPECT_LT(glm::distance(XY(path.GetPosition(distance, offset)), expected), 1e-4f) << distance;
  }
}

}  // namespace
