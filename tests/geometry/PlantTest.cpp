/*
 * Walks the player into plants with a held key and watches their components switch on at a touch
 * and off again once at rest. The other tests move a leg's root or a solver's target and check
 * where the last joint ends up.
 */
#include "characters/Arena.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/legs/InverseKinematics.h"
#include "geometry/plants/FlappingPlants.h"
#include "geometry/plants/Flower.h"
#include "geometry/plants/SwayingStems.h"

using namespace engine;

namespace {

using Plants = Arena;

TEST_F(Plants, AFlowerSwingsAwayFromThePlayerAndStraightens) {
  Build("- {prefab: plants/dandelion, position: [4, 0]}\n");
  const Dandelion& flower = world.First<Dandelion>();
  // The first pass goes right and the second comes back left; multiplying by the side makes the
  // swing positive both ways.
  for (const float side : {1.f, -1.f}) {
    world.Hold("Horizontal", side);
    ASSERT_TRUE(world.RunUntil([&] { return flower.enabled(); }));
    world.RunSeconds(0.2f);
    EXPECT_GT(flower.topObject->localPosition().x * side, 0.2f);
    EXPECT_EQ(flower.particles->particleCount() > 0, side > 0) << "the seeds fly only once";
    world.Hold("Horizontal", 0);
    world.RunSeconds(4);
    EXPECT_FALSE(flower.enabled());
    // Exactly 0, so the flower must be set back in its place, not just near it, by the time it
    // sleeps.
    EXPECT_EQ(flower.topObject->localPosition().x, 0);
  }
}

TEST_F(Plants, EveryKindWakesAtATouchAndFallsAsleepAgain) {
  Build(R"(
- {prefab: plants/tulip, position: [3, 0]}
- {prefab: plants/reed, position: [3, 0]}
- {prefab: plants/fern, position: [3, 0]}
- {prefab: plants/corn, position: [3, 0]}
- {prefab: plants/palm, position: [4, -4]}
)");
  const std::vector<const Component*> plants{&world.First<BendFlower>(), &world.First<WobblePlant>(),
                                             &world.First<WingPlant>(), &world.First<Corn>(), &world.First<Palmtree>()};
  EXPECT_TRUE(std::ranges::none_of(plants, &Component::enabled));
  world.Hold("Horizontal", 1);
  EXPECT_TRUE(world.RunUntil([&] { return std::ranges::all_of(plants, &Component::enabled); }, 2));
  // The key is still held, so the player walks on and leaves the plants.
  EXPECT_TRUE(world.RunUntil([&] { return std::ranges::none_of(plants, &Component::enabled); }, 4));
}

TEST_F(Plants, AStiltLegKeepsUpWithItsWalker) {
  Build("- {name: Leg, prefab: effects/stilt_leg, position: [0, 2.5]}\n");
  Transform& leg = world.Find("/Leg").transform();
  // The leg moves 9 units in steps of 0.03, with a frame after each in which the foot can follow.
  for (int frame = 0; frame < 300; ++frame, world.Run()) leg.Translate({0.03f, 0, 0});
  world.RunSeconds(1);
  const Vec2 foot = world.Find("/Leg/Hip/Knee/Foot").transform().position2();
  EXPECT_NEAR(foot.x, leg.position().x + 2.5f, 1);
  EXPECT_NEAR(foot.y, 0, 0.1f);
}

TEST(InverseKinematics, ReachesWhatItCanAndGivesUpOnTheRest) {
  TestWorld world;
  world.LoadText(R"(
- {name: Target, position: [1, 2]}
- name: Arm
  components: {InverseKinematicsCCD: {joints: [., B, B/B, B/B/End], targ: /Target}}
  children: [{name: B, children: [{name: B, position: [2, 0], children: [{name: End, position: [2, 0]}]}]}]
)");
  const auto& solver = world.First<Bobolulu::InverseKinematics::InverseKinematicsCCD>();
  world.Run(12);
  EXPECT_TRUE(solver.done);
  // The joints start at x 0, 0, 2 and 4, so the arm reaches 4 units. The first target was about
  // 2.24 away, but this one is 9 away: the arm ends stretched out to x -4, and tries stops one
  // past Mtries.
  solver.targ->SetPosition({-9, 0, 0});
  world.Run(30);
  EXPECT_EQ(solver.tries, solver.Mtries + 1);
  EXPECT_NEAR(solver.joints.back()->position().x, -4, 0.1f);
}

}  // namespace
