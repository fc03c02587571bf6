/*
 * Puts breakable objects on flat ground near Bobo and checks how they react to his kicks or to
 * things that fall on them. The fixture's Load builds the ground, places the test's objects and
 * lets them settle; Kick then gives one full kick at a time.
 */
#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/persistence/SaveBool.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "world/breakables/BirdEgg.h"
#include "world/breakables/BreakableRock.h"
#include "world/breakables/Ceramic.h"
#include "world/breakables/DestroyableWall.h"

using namespace engine;

namespace {

class Breakables : public testing::Test {
 protected:
  void Load(std::string_view objects) {
    // Doubled braces come out as single ones, and the lone pair takes the test's objects. These
    // must be list entries that start at the line's beginning.
    world.LoadText(fmt::format(R"(
- include: kit/adventure
  overrides: {{Bobo: {{position: [0, 1.5]}}}}
- {{prefab: ground/cave, components: {{VertexBlock: [[-30, 0], [30, 0], [30, -9], [-30, -9]]}}}}
{}
)",
                               objects));
    // Long enough for falling objects to land, on which the tile test relies.
    world.RunSeconds(3);
  }
  void Kick() {
    world.Tap("Action");
    // Waits until the kick and the shaking are over, so that the next kick counts as a new one.
    world.RunSeconds(1);
  }

  TestWorld world;
};

TEST_F(Breakables, RockCracksTwiceThenBreaksAndIsSaved) {
  Load("- {prefab: breakables/rock, position: [3.5, 0], components: {BreakableRock: {saveBool: {ID: rock}}}}");
  auto& rock = world.Get<BreakableRock>("/Rock");
  // The intact rock is mesh 0, so the first two kicks must show meshes 1 and 2, with the rock back
  // at its resting place each time.
  for (const int stage : {1, 2}) {
    Kick();
    EXPECT_EQ(rock.meshRenderer->mesh, rock.meshes[stage]);
    EXPECT_EQ(rock.meshTransform->localPosition(), Vec3(0));
    EXPECT_FALSE(rock.isDestroyed);
  }
  Kick();
  EXPECT_TRUE(rock.isDestroyed);
  EXPECT_FALSE(rock.collido->enabled());
  EXPECT_TRUE(rock.saveBool->Get());
}

TEST_F(Breakables, WallOnlyBreaksFromItsWeakSide) {
  Load("- {prefab: breakables/wall, position: [2.5, 0], components: {DestroyableWall: {kickDirection: FROM_RIGHT}}}");
  auto& wall = world.Get<DestroyableWall>("/CrackedWall");
  // Bobo stands at x = 0 and the wall at 2.5, so he kicks from the left. The kick must be counted
  // and still leave the wall whole.
  Kick();
  EXPECT_EQ(wall.km->kickedCount, 1);
  EXPECT_FALSE(wall.isDestroyed);
  wall.kickDirection = DestroyableWall::KickDirection::FROM_LEFT;
  Kick();
  EXPECT_TRUE(wall.isDestroyed);
}

TEST_F(Breakables, EggIsGoneAtTheThirdKick) {
  Load("- {prefab: breakables/egg, position: [2.5, 1]}");
  Kick();
  Kick();
  EXPECT_FALSE(world.Get<BirdEgg>("/Egg").isDestroyed);
  Kick();
  EXPECT_TRUE(world.Get<BirdEgg>("/Egg").isDestroyed);
  // The egg's collider must be gone too, or an invisible egg would block the way.
  EXPECT_TRUE(Physics::OverlapPoint({2.5f, 1}, LayerMask::Of({world.Find("/Egg").layer()})).empty());
}

TEST_F(Breakables, PotShardsFlyApartAndLandOnTheGround) {
  Load("- {prefab: breakables/pot, position: [2, 0]}");
  Kick();
  world.RunSeconds(2);
  // Starts empty and grows to hold every shard. The ground's top is y = 0, so the shards must lie
  // just above it.
  Rect spread = Rect::Nothing();
  for (const Ref<Body> shard : world.Get<Ceramic>("/Pot").debrisRb) spread.Include(shard->position());
  EXPECT_GT(spread.width(), 2);
  EXPECT_GT(spread.min.y, 0);
  EXPECT_LT(spread.max.y, 0.8f);
}

TEST_F(Breakables, LogTopplesIntoABridge) {
  Load("- {prefab: breakables/log, position: [2.5, 0]}");
  Kick();
  world.RunSeconds(1);
  // A negative angle is a clockwise turn, so the log falls to the right, away from Bobo.
  EXPECT_NEAR(world.Get<Body>("/Log").angle(), -90, 0.1f);
  EXPECT_FALSE(world.Get<KickModule>("/Log/Kickable").enabled());
}

TEST_F(Breakables, TileGivesWayToACrateButNotToABall) {
  // Nobody kicks here: crate and ball drop from y = 6 onto tiles at y = 3 while Load waits.
  Load(R"(
- {name: UnderCrate, prefab: breakables/tile, position: [10, 3]}
- {prefab: interaction/crate, position: [10, 6]}
- {name: UnderBall, prefab: breakables/tile, position: [20, 3]}
- {name: Ball, layer: RigidbodyNotWalkable, position: [20, 6], components: {Body: {}, CircleCollider: 0.5}}
)");
  EXPECT_EQ(Scenes::Find("/UnderCrate"), nullptr);
  EXPECT_NE(Scenes::Find("/UnderBall"), nullptr);
}

}  // namespace
