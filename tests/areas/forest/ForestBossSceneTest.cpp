/*
 * Plays the real boss scene, entered from the forest as in the game, until a thrown cone slows
 * time, then leaves in the middle of it. Time must be back to normal in the forest, and the boss
 * scene must not have become the slot's last scene.
 */
#include "app/StartPoint.h"
#include "areas/forest/Forest_BossManager.h"
#include "areas/forest/Forest_BossRobot.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/physics/Body.h"
#include "progress/story/Story.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(ForestBossScene, LeavingInTheMiddleOfAFlightLeavesTheGameAtFullSpeedAndTheForestAsTheLastScene) {
  TestWorld world;
  StartPoint{.scene = "03_FOREST", .story = Story::forestBoss}.Enter(world.engine());
  ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
  // Taken before the fight, as the measure for both the slowed step and the restored one.
  const float normalStep = Time::step();
  world.Load("03_BOSS");
  world.Run();

  // Out of the saw's way by hand, until a thrown cone comes close enough to slow the game down.
  float safeX = 0;
  // Called while the world runs, this both plays and watches: it moves Bobo to the side opposite
  // the clue and taps through dialogue.
  const auto slowed = [&] {
    const Forest_BossRobot& robot = world.First<Forest_BossRobot>();
    if (robot.object().Find("Clues/Left")->active()) safeX = 4;
    if (robot.object().Find("Clues/Right")->active()) safeX = -4;
    Bobo& bobo = *world.First<Forest_BossManager>().bobo;
    if (robot.isAttacking && std::abs(bobo.bodyRb->position().x - safeX) > 1) bobo.Teleport({safeX, 1.5f});
    if (Time::frame() % 10 == 0) world.Tap("Dialogue");
    EXPECT_FALSE(bobo.isDead);
    // A scale of 0 is time standing still, not slow motion, so it doesn't count.
    return Time::scale() > 0 && Time::scale() < 0.5f;
  };
  ASSERT_TRUE(world.RunUntil(slowed, 60));
  EXPECT_LT(Time::step(), normalStep * 0.5f);
  EXPECT_EQ(GameManager::CurrentSlot().LastScene, "03_FOREST") << "the fight doesn't save itself as the last scene";

  world.Load("03_FOREST");
  world.Run(2);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(GameManager::timeScale(), 1);
  EXPECT_EQ(Time::step(), normalStep);
}

}  // namespace
