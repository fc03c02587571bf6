/*
 * Sends Bobo into spikes, pits and arrows and checks that he is thrown back, or dies and reappears
 * at a checkpoint. The fixture adds that checkpoint, Safe, at x -20, far from the hazards, so his
 * position alone shows a respawn.
 */
#include "world/MechanismArena.h"
#include "world/hazards/ArrowLauncher.h"
#include "world/hazards/Spikes.h"

namespace {

class Hazards : public MechanismArena {
 protected:
  void Build(const std::string& hazard) { MechanismArena::Build("- {name: Safe, position: [-20, 1.5]}\n" + hazard); }
  void ExpectRespawn() {
    ASSERT_TRUE(world.RunUntil([&] { return bobo->isDead; }, 4));
    // Without letting go of the walk he would leave the checkpoint before his position is read.
    world.Hold("Horizontal", 0);
    ASSERT_TRUE(world.RunUntil([&] { return !bobo->isDead; }));
    EXPECT_NEAR(position().x, -20, 0.3f);
  }
};

TEST_F(Hazards, SpikesBounceAWalkerBack) {
  Build("- {prefab: hazards/spikes, position: [4, 0]}");
  world.Hold("Horizontal");
  ASSERT_TRUE(world.RunUntil([&] { return velocity().y > 10; }, 2));
  EXPECT_LT(velocity().x, 0);
  EXPECT_FALSE(bobo->isDead);
}

TEST_F(Hazards, DeadlyOnesSendThePlayerBack) {
  // The launcher shoots to the right by default, so it is turned by 180 degrees to face the
  // approaching walker.
  for (const char* hazard :
       {"- {prefab: hazards/spikes, position: [4, 0], components: {Spikes: {ShouldKill: true, RestartPosition: "
        "/Safe}}}",
        "- {prefab: hazards/pit, position: [8, 1], components: {KillTrigger: {teleportPoint: /Safe}}}",
        "- {prefab: hazards/launcher, position: [26, 1.5], rotation: 180, components: {ArrowLauncher: "
        "{DeathCheckpoint: /Safe}}}"}) {
    SCOPED_TRACE(hazard);
    Build(hazard);
    world.Hold("Horizontal");
    ExpectRespawn();
  }
}

TEST_F(Hazards, TimedSpikesWarnBeforeTheyStrikeAndRestAfterwards) {
  Build(R"(
- prefab: hazards/timed_spikes
  position: [8, 0]
  overrides: {Spikes: {components: {Spikes: {ShouldKill: true, RestartPosition: /Safe}}}})");
  const auto& trap = world.Get<Spikes_Timed>("/TimedSpikes");
  // Waits for the trap to be at rest, so that the warning time counts from his arrival.
  ASSERT_TRUE(world.RunUntil([&] { return !trap.enabled(); }));
  Place({8, 1.5f});
  world.RunSeconds(0.45f);
  EXPECT_FALSE(trap.isOn);
  ExpectRespawn();
  EXPECT_TRUE(world.RunUntil([&] { return !trap.enabled(); }, 3));
}

TEST_F(Hazards, LauncherShootsOnlyForAPlayerAndTakesBackStrayArrows) {
  Build(
      "- {name: L, prefab: hazards/launcher, position: [5, 5], components: {ArrowLauncher: {DeathCheckpoint: /Safe}}}");
  const auto& launcher = world.Get<ArrowLauncher>("/L");
  EXPECT_FALSE(launcher.enabled());
  Place({10, 1.5f});
  world.RunSeconds(1.3f);
  EXPECT_GT(At("/L/First").x, 7);
  world.RunSeconds(3.2f);
  // The arrow passed x 7 after 1.3 seconds; at 4.5 it is back beside its launcher.
  EXPECT_NEAR(At("/L/First").x, 5.7f, 0.05f);
  Place({0, 1.5f});
  world.RunSeconds(1.5f);
  EXPECT_FALSE(launcher.enabled());
  EXPECT_FALSE(world.Get<Arrow>("/L/First").isActive);
}

}  // namespace
