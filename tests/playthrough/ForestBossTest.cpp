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
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;

namespace {

constexpr int attemptsBefore = 0;

/// Plays the fight as a player would: it waits on the side that the robot doesn't warn of, runs under a thrown cone
/// and kicks it back. It only looks at the world and presses buttons.
class Fighter {
 public:
  explicit Fighter(Playthrough& play) : play_(play), robot_(play.world.First<Forest_BossRobot>()) {}

  /// Stands where the first attack comes down, and is sawn.
  void StandStillUntilSawn() {
    play_.bobo.mayDie = true;
    play_.bobo.WatchUntil("the question", [&] { return play_.world.First<RetryPanel>().isAsking(); }, 60);
  }

  /// Until the robot is beaten or the fight lost.
  void Fight(float seconds = 180) {
    play_.bobo.WaitForControl();
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (play_.world.First<RetryPanel>().isAsking()) play_.Fail("the robot's saw caught the fighter");
      if (CurrentStoryIndex() == Story::forestReport) return;
      if (!play_.bobo.hasControl()) {
        play_.bobo.WaitForControl();
        continue;
      }
      PlayOneFrame();
    }
    play_.Fail("the fight went on and on");
  }

 private:
  ExplosivePineCone& cone() const { return play_.world.First<ExplosivePineCone>(); }
  bool ConeIsFlying() const { return cone().rb->simulated() && cone().meshRendo->enabled(); }

  void PlayOneFrame() {
    const float x = play_.bobo.position().x;
    if (robot_.object().Find("Clues/Left")->active()) danger_ = -1;
    if (robot_.object().Find("Clues/Right")->active()) danger_ = 1;
    if (!robot_.isAttacking) danger_ = 0;
    float goal = danger_ == 0 ? x : -danger_ * 2.2f;
    if (danger_ == 0 && ConeIsFlying()) goal = cone().rb->position().x - 0.9f * Side(cone().rb->velocity().x);
    const float gap = goal - x;
    play_.bobo.Hold("Horizontal", std::abs(gap) < 0.3f ? 0.f : gap > 0 ? 1.f : -1.f);
    const bool kickable = ConeIsFlying() && play_.bobo.body().FindKickableObject() == cone().km.get();
    if (kickable && !play_.bobo.body().isKicking && play_.frame() > lastKick_ + 10) {
      play_.bobo.Hold("Action", 1);
      lastKick_ = play_.frame();
    } else {
      play_.bobo.Hold("Action", 0);
    }
    play_.Step();
  }
  static float Side(float v) { return v > 0 ? 1.f : -1.f; }

  Playthrough& play_;
  Forest_BossRobot& robot_;
  int danger_ = 0;
  int lastKick_ = -100;
};

TEST(ForestBoss, IsLostOnceThenTriedAgainAndWon) {
  Playthrough play("forest_boss", {.scene = "03_BOSS", .story = Story::forestBoss});
  Fighter(play).StandStillUntilSawn();
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
  play.bobo.Tap("Action");
  play.WaitForScene("03_BOSS");
  play.bobo.mayDie = false;

  Fighter(play).Fight();
  EXPECT_EQ(play.world.First<Forest_BossManager>().RobotHealth, Forest_BossManager::hitsToWin);
  play.WaitForScene("04_METRO", 30);
  EXPECT_EQ(CurrentStoryIndex(), Story::forestReport);
  EXPECT_TRUE(DataManager::Get<bool>(Forest_BossManager::doneKey));
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromBoss").transform().position().x, 2);
}

TEST(ForestBoss, CanBeLeftAfterALossAndStillCounts) {
  Playthrough play("forest_boss_left", {.scene = "03_BOSS", .story = Story::forestBoss});
  Fighter(play).StandStillUntilSawn();
  play.bobo.Tap("Dialogue");
  play.WaitForScene("04_METRO");
  EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  EXPECT_EQ(DataManager::Get<int>(Forest_BossManager::attemptsKey), attemptsBefore + 1);
}

}  // namespace
