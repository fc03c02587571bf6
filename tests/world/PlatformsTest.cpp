/*
 * Sets Bobo on or under platforms that crumble, travel, swing, jump or grow, and checks both their
 * motion and whether they bear him. He is mostly teleported to just above a platform and left to
 * land, then moved away to see it recover. Heights follow from his centre standing 1.5 above his
 * footing.
 */
#include "engine/physics/Collider.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/hats/HatPool.h"
#include "world/MechanismArena.h"
#include "world/platforms/Platform_DestroyedOnStep.h"
#include "world/platforms/RbFollowPath.h"
#include "world/platforms/SpecialPlatform.h"
#include "world/platforms/WateredFlowers.h"

namespace {

class Platforms : public MechanismArena {
 protected:
  /// From (10, 4) to (18, 4) in two seconds.
  void BuildMover(std::string_view settings) {
    // The settings are pasted in after the duration, so they must be a comma-separated list of
    // further RbFollowPath entries.
    Build(fmt::format(
        "- {{name: M, prefab: platforms/moving, position: [10, 4], components: {{RbFollowPath: {{duration: 2, {}}}}}}}",
        settings));
  }
  float moverX() const { return At("/M/Platform").x; }
};

TEST_F(Platforms, CrumblesUnderAPlayerAndWaitsForRoomToGrowBack) {
  Build("- {name: C, prefab: platforms/crumbling, position: [5, 4]}");
  const auto& platform = world.Get<Platform_DestroyedOnStep>("/C");
  Place({5, 5.6f});
  // He is still up after 0.6 seconds and has reached the ground after two, along with the middle
  // piece.
  world.RunSeconds(0.6f);
  EXPECT_GT(position().y, 5);
  world.RunSeconds(1.4f);
  EXPECT_NEAR(position().y, 1.5f, 0.2f);
  EXPECT_LT(At("/C/Pieces/Middle").y, 2);

  Place({5, 4});
  // Kinematic and disabled, he hangs in the gap instead of falling. That keeps the platform's
  // place occupied, and it may not grow back into him.
  bobo->bodyRb->SetType(engine::BodyType::Kinematic);
  bobo->SetEnabled(false);
  world.RunSeconds(4);
  EXPECT_TRUE(platform.IsDestroyed);
  Place({0, 1.5f});
  // Three steps are enough once the place is free, so the platform was waiting for room and not
  // for time.
  world.Run(3);
  EXPECT_TRUE(platform.collider->enabled());
  EXPECT_NEAR(At("/C/Pieces/Middle").y, 3.55f, 0.001f);
}

TEST_F(Platforms, OnStepMoverCarriesThePlayerOutAndComesHome) {
  BuildMover("followMode: PINGPONG_ONSTEP");
  EXPECT_FLOAT_EQ(moverX(), 10);
  Place({10, 5.6f});
  world.RunSeconds(2.5f);
  EXPECT_NEAR(moverX(), 18, 0.01f);
  EXPECT_NEAR(position().x, 18, 0.7f);
  // With nobody on it the mover returns and switches itself off; the ride after that shows that a
  // new step wakes it again.
  Place({0, 1.5f});
  world.RunSeconds(5);
  EXPECT_NEAR(moverX(), 10, 0.01f);
  EXPECT_FALSE(world.Get<RbFollowPath>("/M").enabled());

  Place({10, 5.6f});
  world.RunSeconds(1.2f);
  EXPECT_GT(moverX(), 12);
}

TEST_F(Platforms, EachModeHasItsOwnEnd) {
  // Eight units in two seconds make 4 a second, and the run lasts 2.5. ONCE stops at 18, PINGPONG
  // has come back half a second to 16, and LOOP has started again from 10 and reached 12.
  for (const auto& [mode, x] : {std::pair{"ONCE", 18.f}, {"PINGPONG", 16.f}, {"LOOP", 12.f}}) {
    BuildMover(fmt::format("curve: linear, CooldownDuration: 0, followMode: {}", mode));
    auto& follower = world.Get<RbFollowPath>("/M");
    // Puts the mover back at the start, so that the 2.5 seconds count from a known place.
    follower.InstantPosition(0, true);
    follower.Enable(true);
    world.RunSeconds(2.5f);
    EXPECT_NEAR(moverX(), x, 0.2f) << mode;
  }
}

TEST_F(Platforms, MoverLeavesNoLoopPlaying) {
  BuildMover("withSound: true, SFX_Loop: world/motor");
  auto& follower = world.Get<RbFollowPath>("/M");
  ASSERT_TRUE(world.RunUntil([] { return !IsSounding(); }));
  follower.Enable(false);
  // Enabled twice on purpose: a second start must not leave behind a loop that Reset can no longer
  // stop.
  follower.Enable(false);
  EXPECT_TRUE(IsSounding());
  follower.Reset();
  EXPECT_FALSE(IsSounding());
}

TEST_F(Platforms, CloudsSleepUntilTheWakerIsSteppedOn) {
  Build(R"(
- {prefab: platforms/cloud, position: [10, 9]}
- prefab: platforms/slab
  position: [5, 4]
  components: {SpecialPlatform: {collido: .}, MiniCloud_Waker: {specialPlatform: ., CloudsToWakeUp: [/Cloud]}})");
  EXPECT_FLOAT_EQ(At("/Cloud/Platform").x, 10);
  // Landing on the slab is what wakes the cloud, which until then stays at x 10.
  Place({5, 5.6f});
  world.RunSeconds(2);
  EXPECT_GT(At("/Cloud/Platform").x, 12);
}

TEST_F(Platforms, BlockJumpsWhenBumpedFromBelowAndComesBack) {
  Build("- {prefab: platforms/bump_block, position: [0, 6]}");
  world.Hold("Jump");
  world.RunSeconds(1.2f);
  world.Hold("Jump", 0);
  // The bump sends the block five units up, and it later settles at its old height.
  EXPECT_NEAR(At("/BumpBlock").y, 11, 0.01f);
  world.RunSeconds(3);
  EXPECT_NEAR(At("/BumpBlock").y, 6, 0.01f);
}

TEST_F(Platforms, HangingPlankBearsThePlayer) {
  Build("- {name: H, prefab: platforms/hanging, position: [8, 4]}");
  // He lands one unit off the plank's centre, so it has to bear him while loaded unevenly.
  Place({9, 6});
  world.RunSeconds(4);
  EXPECT_TRUE(world.Get<SpecialPlatform>("/H/Plank").hasNPCOnIt());
  EXPECT_NEAR(position().y, 5.3f, 0.3f);
}

TEST_F(Platforms, FlowerIsSolidOnlyWhileGrown) {
  Build("- {name: F, prefab: platforms/flower, position: [5, 0]}");
  const auto& head = world.Get<engine::Collider>("/F/Head");
  Place({5, 1.5f});
  world.RunSeconds(0.3f);
  EXPECT_FALSE(head.enabled());
  // His touch started the growth. He leaves, and the head is solid at its full height of 4.5 after
  // about five seconds, then passable and low again three seconds later.
  Place({0, 1.5f});
  world.RunSeconds(5);
  EXPECT_TRUE(head.enabled());
  EXPECT_NEAR(At("/F/Head").y, 4.5f, 0.001f);
  world.RunSeconds(3);
  EXPECT_FALSE(head.enabled());
  EXPECT_NEAR(At("/F/Head").y, 1.6f, 0.001f);
}

TEST_F(Platforms, ThirstyPlantsOpenForTheWateringCanAlone) {
  Build(
      "- {name: F, prefab: platforms/thirsty_flower, position: [2, 0]}\n- {name: B, prefab: platforms/thirsty_bud, "
      "position: [12, 0]}");
  const auto& surface = world.Get<engine::Collider>("/F/Surface");
  world.Tap("Action");
  // The wait is meant to run out: the surface must stay closed for the whole four seconds.
  EXPECT_FALSE(world.RunUntil([&] { return surface.enabled(); }, 4));

  InventoryManager::S->hatPool->PutHat(engine::LoadAsset<HatSO>("hats/watering_can"), bobo.get(), false);
  world.RunSeconds(0.5f);
  world.Tap("Action");
  ASSERT_TRUE(world.RunUntil([&] { return surface.enabled(); }, 4));
  EXPECT_NEAR(At("/F/Head").y, 4.5f, 0.001f);
  world.RunSeconds(6);
  EXPECT_FALSE(surface.enabled());
  EXPECT_NEAR(At("/F/Head").y, 1, 0.001f);

  Place({10, 1.5f});
  // Gives him time to settle beside the bud before he waters it.
  world.RunSeconds(0.5f);
  world.Tap("Action");
  EXPECT_TRUE(world.RunUntil([&] { return world.Get<Flower_ToWater>("/B").isOpen; }, 4));
}

}  // namespace
