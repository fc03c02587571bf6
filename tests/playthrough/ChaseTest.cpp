/*
 * Plays the mountain chase in its own scene: lost and then won, given up, and broken off by a
 * death on the way. After being swallowed, a tap of Action tries again, while Dialogue tapped with
 * Action held down leaves for 04_METRO. The lost attempt is counted in both cases, but the story
 * index moves on only after the win.
 */
#include "areas/mountain/RunnerManager.h"
#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "playthrough/SecondChapterSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"

namespace {

constexpr int stormIsUp = Story::mountainBoss;

TEST(Chase, IsLostThenTriedAgainAndWon) {
  Playthrough play("chase", {.scene = "02_CHASE", .story = stormIsUp});
  GetSwallowed(play);
  play.bobo.Tap("Action");
  play.WaitUntil("the second try", [&] { return !play.world.First<RetryPanel>().gameover_wrapper->active(); });
  EXPECT_EQ(DataManager::Get<int>("MountainBoss_Attempts"), 1);
  // Another try starts the chase from the top: the farmer shouts his directions again before the robot comes.
  play.bobo.WaitForControl();
  EXPECT_EQ(LevelSpecific::S->GetDialOccurrenceCount("boss_start"), 1);

  RunTheChase(play);
  play.bobo.WatchUntil("the robot's end", [] { return CurrentStoryIndex() == Story::mountainReport; });
  play.WaitForScene("04_METRO");
}

TEST(Chase, CanBeGivenUpAndStillCounts) {
  Playthrough play("chase_lost", {.scene = "02_CHASE", .story = stormIsUp});
  GetSwallowed(play);
  play.bobo.Hold("Action");
  play.bobo.Tap("Dialogue");
  play.bobo.Hold("Action", 0);
  play.WaitForScene("04_METRO");
  EXPECT_EQ(DataManager::Get<int>("MountainBoss_Attempts"), 1);
  EXPECT_EQ(CurrentStoryIndex(), stormIsUp);
}

TEST(Chase, ThePursuerFallsBackBehindAPlayerWhoRespawns) {
  Playthrough play("chase_respawn", {.scene = "02_CHASE", .story = stormIsUp});
  RunnerManager& chase = play.world.First<RunnerManager>();
  play.bobo.WalkTo(30);
  // Called directly, so that the death doesn't depend on how fast the pursuer closes in.
  chase.CatchTarget();
  play.WaitUntil("his death", [&] { return chase.bobo->isDead; });
  play.WaitUntil("his return", [&] { return !chase.bobo->isDead; });
  play.Step(3);
  // The expected x is counted from zero and not from the 30 he had walked to.
  EXPECT_NEAR(chase.follower->position().x, -chase.maxDistance, 0.5f);
}

}  // namespace
