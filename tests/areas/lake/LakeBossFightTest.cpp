#include <set>
#include <vector>

#include "app/StartPoint.h"
#include "areas/lake/LakeBoss_Parts.h"
#include "areas/lake/Lake_Boss_Manager.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/story/Story.h"
#include "services/util/VisibilityDetector.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;

namespace {

/// The fight at its start, with the player put where a test wants him before it begins.
class LakeBossFight : public testing::Test {
 protected:
  void SetUp() override {
    StartPoint{.scene = "05_BOSS", .story = Story::lakeBoss}.Enter(world.engine());
    world.Run();
  }
  Lake_Boss_Manager& boss() { return world.First<Lake_Boss_Manager>(); }
  Bobo& player() { return *boss().bobo; }
  void PutPlayerAt(Vec2 place) {
    player().Teleport(place, true, true);
    world.Run(30);
  }
  /// Runs, tapping the talk button now and then so that talks go on, until the condition holds.
  [[nodiscard]] bool RunReading(const Callback<bool()>& condition, float seconds) {
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (condition()) return true;
      world.Hold("Dialogue", frame % 20 == 0 && DialogueManager::S->isPlaying() ? 1.f : 0.f);
      world.Run();
    }
    return condition();
  }
  bool Attacking() {
    if (boss().lr_water->enabled()) return true;
    for (const Ref<Lake_Boss_Waterball> ball : boss().waterballs) {
      if (ball->meshRenderer->enabled()) return true;
    }
    return false;
  }
  /// The platforms that the first aim points at in turn, until it fires.
  std::vector<int> FirstAim() {
    std::vector<int> aimed;
    EXPECT_TRUE(RunReading([this] { return boss().lr_dashed->enabled(); }, 60));
    while (!Attacking()) {
      if (aimed.empty() || aimed.back() != boss().lastTarget) aimed.push_back(boss().lastTarget);
      world.Run();
      if (aimed.size() > 20) break;
    }
    return aimed;
  }

  TestWorld world;
};

TEST(LakeBossAim, TheNextPlatformIsNeverTheLastOneAndAnyOtherComesUp) {
  TestWorld world;
  StartPoint{.scene = "05_BOSS", .story = Story::lakeBoss}.Enter(world.engine());
  world.Run();
  const Lake_Boss_Manager& boss = world.First<Lake_Boss_Manager>();
  const int count = static_cast<int>(boss.worms.size());
  for (int previous = 0; previous < count; ++previous) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
      const int next = boss.GetNextTarget(previous);
      ASSERT_NE(next, previous);
      ASSERT_GE(next, 0);
      ASSERT_LT(next, count);
      drawn.insert(next);
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), count - 1) << "from " << previous;
  }
}

TEST(LakeBossAim, TurnsAnUpAxisTowardsItsTargetAndNotAtAll) {
  TestWorld world;
  world.LoadText(R"(
- {name: Origin, position: [1, 1]}
- {name: Left, position: [-2, 1]}
- {name: Below, position: [1, -4]}
- {name: Same, position: [1, 1.000001]}
)");
  const auto up = [&](const char* target) {
    return Vec2(Lake_Boss_Manager::GetAngle(world.Find("/Origin").transform(), world.Find(target).transform()) *
                engine::up);
  };
  EXPECT_NEAR(up("/Left").x, -1, 1e-5f);
  EXPECT_NEAR(up("/Below").y, -1, 1e-5f);
  EXPECT_NEAR(up("/Same").y, 1, 1e-5f) << "no direction, no turn";
}

TEST_F(LakeBossFight, TheAimHopsAtLeastOnceThenSettlesOnThePlayersPlatform) {
  const int standsOn = 1;
  PutPlayerAt(boss().worms[standsOn]->waterTarget->position2());
  const std::vector<int> aimed = FirstAim();
  ASSERT_GE(aimed.size(), 2u) << "it always hops once";
  for (size_t i = 1; i < aimed.size(); ++i) EXPECT_NE(aimed[i], aimed[i - 1]);
  EXPECT_EQ(aimed.back(), standsOn);
  for (size_t i = 1; i + 1 < aimed.size(); ++i) EXPECT_NE(aimed[i], standsOn) << "it stops at the first time there";
  EXPECT_LE(aimed.size(), static_cast<size_t>(boss().targetAttempts + 1));
}

TEST_F(LakeBossFight, WithThePlayerOnNoPlatformTheAimHopsFiveTimesAndFiresAnyway) {
  PutPlayerAt({30, 2});  // the islet, where the robot never aims
  const std::vector<int> aimed = FirstAim();
  EXPECT_EQ(aimed.size(), static_cast<size_t>(boss().targetAttempts + 1));
  for (size_t i = 1; i < aimed.size(); ++i) EXPECT_NE(aimed[i], aimed[i - 1]);
  EXPECT_TRUE(Attacking());
}

TEST_F(LakeBossFight, MissedAttacksDrinkTheLakeDryAndAFallIntoItWhileTheRobotDrinksEndsTheFight) {
  PutPlayerAt({30, 2});
  ASSERT_TRUE(RunReading([this] { return !boss().robot->vd->isVisible && boss().attacks == 3; }, 90));
  EXPECT_FALSE(boss().isDead);
  EXPECT_EQ(boss().attackCount, 3);
  EXPECT_NEAR(boss().waterLevel->level(), 0, 0.01f);

  // The robot waits for the player at the straw; the player drops into the lake instead.
  ASSERT_TRUE(RunReading([this] { return boss().straw->shouldMove; }, 30));
  player().Teleport(Vec2(20, -4), false, true);
  ASSERT_TRUE(RunReading([this] { return world.First<RetryPanel>().isAsking(); }, 10));
  EXPECT_TRUE(boss().isDead);
  EXPECT_EQ(boss().bossProgression, 0);
}

TEST_F(LakeBossFight, APlayerWhoStandsStillUnderTheJetIsWashedDownAndAskedToTryAgain) {
  // Read at a player's pace, the talk ends with the aim on the middle raft. Thrown straight down, the player can
  // leave a foot on the raft and so a leg in view for as long as he falls.
  world.Run(29);
  for (int tap = 0; tap < 6; ++tap) {
    world.Hold("Dialogue");
    world.Run(3);
    world.Hold("Dialogue", 0);
    world.Run(57);
  }
  ASSERT_TRUE(world.RunUntil([this] { return boss().isDead; }, 30));
  EXPECT_TRUE(world.RunUntil([this] { return world.First<RetryPanel>().isAsking(); }, 8));
}

TEST_F(LakeBossFight, ABallThrowsThePlayerAlongItsFlightAndThePanelPrefersLeavingToTryingAgain) {
  Lake_Boss_Waterball& ball = *boss().waterballs.front();
  ball.rb->SetVelocity({-9, -12});
  boss().CollisionWithWaterball(ball);
  EXPECT_TRUE(boss().isDead);
  EXPECT_EQ(player().bodyRb->type(), BodyType::Kinematic);
  EXPECT_EQ(player().bodyRb->velocity(), Vec2(-9, -12));
  // The fight, started by the scene, ends after its first attack.
  ASSERT_TRUE(RunReading([this] { return world.First<RetryPanel>().isAsking(); }, 60));
  world.Hold("Action");
  world.Hold("Dialogue");
  ASSERT_TRUE(world.RunUntil([] { return GameManager::CurrentSceneName() == "05_LAKE"; }, 10));
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeBoss);
}

}  // namespace
