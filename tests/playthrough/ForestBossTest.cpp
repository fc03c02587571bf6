/*
 * Fights the forest boss after a deliberate loss, and in a second case walks away from that loss.
 * Fighter plays the fight, while the saved attempts counter and the story index show what outlasts
 * the change of scene.
 */
#include "app/StartPoint.h"
#include "areas/forest/ExplosivePineCone.h"
#include "areas/forest/Forest_BossManager.h"
#include "areas/forest/Forest_BossRobot.h"
#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "playthrough/SecondChapterSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;

namespace {

// The count that a new playthrough is expected to start from. One loss must raise it by one, here
// from 0 to 1.
constexpr int attemptsBefore = 0;

TEST(ForestBoss, IsLostOnceThenTriedAgainAndWon) {
  Playthrough play("forest_boss", {.scene = "03_BOSS", .story = Story::forestBoss});
  Fighter(play).StandStillUntilSawn();
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
  play.bobo.Tap("Action");
  play.WaitForScene("03_BOSS");
  play.bobo.mayDie = false;

  Fighter(play).Fight();
  // Read before the wait for the metro, because the manager belongs to the boss scene.
  EXPECT_EQ(play.world.First<Forest_BossManager>().RobotHealth, Forest_BossManager::hitsToWin);
  play.WaitForScene("04_METRO", 30);
  EXPECT_EQ(CurrentStoryIndex(), Story::forestReport);
  EXPECT_TRUE(DataManager::Get<bool>(Forest_BossManager::doneKey));
  // The win adds nothing to the counter; the loss alone was counted.
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromBoss").transform().position().x, 2);
}

TEST(ForestBoss, CanBeLeftAfterALossAndStillCounts) {
  Playthrough play("forest_boss_left", {.scene = "03_BOSS", .story = Story::forestBoss});
  Fighter(play).StandStillUntilSawn();
  play.bobo.Tap("Dialogue");
  play.WaitForScene("04_METRO");
  // Leaving saves the loss but keeps the story at the boss, so the fight is still to be won.
  EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
}

}  // namespace
