#include <cmath>
#include <limits>

#include "app/StartPoint.h"
#include "areas/lake/LakeBoss_Parts.h"
#include "areas/lake/Lake_Boss_Manager.h"
#include "characters/Bobo.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "playthrough/LakeSteps.h"
#include "playthrough/StorySteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;

namespace {

const StartPoint atTheFight{.scene = "05_BOSS", .story = Story::lakeBoss};

/// Plays the robot's fight as a player would: watches where the dashed line and the jet point, and jumps off the raft
/// that they mean; when the rafts line up as a staircase, climbs it to the straw.
class RaftHopper {
 public:
  explicit RaftHopper(Playthrough& play) : play_(play) {}

  /// Until the mayor's flying machine comes for the player.
  void Win(float seconds = 400) {
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (fight().rb_mayorRobot->object().active()) return;
      if (play_.world.First<RetryPanel>().isAsking()) play_.Fail("the robot's water washed the hopper away");
      if (!play_.bobo.hasControl()) {
        play_.bobo.WatchUntil("the controls or the mayor",
                              [&] { return play_.bobo.hasControl() || fight().rb_mayorRobot->object().active(); });
        continue;
      }
      if (StairsAreUp()) {
        Climb();
        continue;
      }
      Dodge();
    }
    play_.Fail("the fight went on and on");
  }

  /// Until the question is asked, standing still wherever the water comes down.
  void StandStillUntilWashedAway() {
    play_.bobo.WatchUntil("the question", [&] { return play_.world.First<RetryPanel>().isAsking(); }, 90);
  }

 private:
  Lake_Boss_Manager& fight() const { return play_.world.First<Lake_Boss_Manager>(); }
  /// Where a player lands on it: the raft's deck, which bobs.
  Vec2 RaftTop(int raft) const { return fight().worms[raft]->rb->position() + Vec2(0, 0.25f); }
  int rafts() const { return static_cast<int>(fight().worms.size()); }

  /// The raft that the player stands over, if any.
  int RaftUnderfoot() const {
    const Vec2 at = play_.bobo.position();
    for (int raft = 0; raft < rafts(); ++raft) {
      const Vec2 top = RaftTop(raft);
      if (std::abs(at.x - top.x) < 2.3f && at.y > top.y) return raft;
    }
    return -1;
  }

  /// The raft nearest to a ray, if it passes within reach of its deck.
  int RaftOnTheWay(Vec2 from, Vec2 heading) const {
    const Vec2 along = glm::normalize(heading);
    int nearest = -1;
    float best = 2;
    for (int raft = 0; raft < rafts(); ++raft) {
      const Vec2 to = RaftTop(raft) - from;
      const float off = std::abs(to.x * along.y - to.y * along.x);
      if (glm::dot(to, along) > 0 && off < best) std::tie(best, nearest) = std::pair(off, raft);
    }
    return nearest;
  }

  /// Whether the dashed line has come to rest, the jet, or a ball in flight, comes down on that raft. A line that is
  /// still turning may yet turn to the raft that one would jump to.
  bool IsThreatened(int raft) const {
    const Lake_Boss_Manager& boss = fight();
    if (boss.lr_dashed->enabled() && aimStillFor_ >= 3 &&
        RaftOnTheWay(boss.transform_dashedLine->position2(), aim_) == raft) {
      return true;
    }
    if (boss.lr_water->enabled() &&
        RaftOnTheWay(boss.transform_waterLine->position2(), Vec2(boss.transform_waterLine->up())) == raft) {
      return true;
    }
    for (const Ref<Lake_Boss_Waterball> ball : boss.waterballs) {
      const Vec2 flight = ball->rb->velocity();
      if (ball->meshRenderer->enabled() && glm::length(flight) > 0.1f &&
          RaftOnTheWay(ball->rb->position(), flight) == raft) {
        return true;
      }
    }
    return false;
  }

  void WatchTheAim() {
    const Vec2 aim = Vec2(fight().transform_dashedLine->up());
    aimStillFor_ = glm::distance(aim, aim_) < 0.002f ? aimStillFor_ + 1 : 0;
    aim_ = aim;
  }

  void Dodge() {
    WatchTheAim();
    const int mine = RaftUnderfoot();
    if (mine >= 0 && IsThreatened(mine)) {
      // A raft next to it that nothing is coming down on, else any next to it: further is beyond a jump.
      int away = -1;
      for (const int next : {mine + 1, mine - 1}) {
        if (next < 0 || next >= rafts()) continue;
        if (away < 0 || !IsThreatened(next)) away = next;
      }
      play_.bobo.JumpTo(Spot(RaftTop(away)), 5);
      return;
    }
    play_.bobo.Hold("Horizontal", 0);
    play_.Step();
  }

  bool StairsAreUp() const {
    const Lake_Boss_Manager& boss = fight();
    for (int raft = 0; raft < rafts(); ++raft) {
      if (glm::distance(boss.worms[raft]->rb->position(), boss.pos_wormsStairs[raft]->position2()) > 0.8f) return false;
    }
    return true;
  }

  void Climb() {
    for (int raft = std::max(RaftUnderfoot() + 1, 0); raft < rafts(); ++raft)
      play_.bobo.JumpTo(Spot(RaftTop(raft)), 10);
    play_.bobo.WalkUntil(1, "the straw's mouth", [&] { return !play_.bobo.hasControl(); }, 10);
  }

  Playthrough& play_;
  Vec2 aim_{0};
  int aimStillFor_ = 0;  ///< Frames.
};

}  // namespace

void WinTheLakeFight(Playthrough& play) {
  RaftHopper(play).Win();
  play.bobo.ReadDialogue();
  play.WaitForScene("06_HQ", 30);
}

namespace {

TEST(LakeBoss, IsWonByDodgingTheWaterAndClimbingToTheStrawThreeTimes) {
  Playthrough play("lake_boss", atTheFight);
  const float firstStep = play.world.First<Lake_Boss_Manager>().targetAttempt_Duration;
  RaftHopper(play).Win();
  const Lake_Boss_Manager& boss = play.world.First<Lake_Boss_Manager>();
  EXPECT_EQ(boss.bossProgression, Lake_Boss_Manager::hitsToWin);
  for (const Ref<Renderer> crack : boss.cracks) EXPECT_TRUE(crack->enabled());
  // Two rounds were followed by a return to the fight, each quicker; the third suction was not.
  EXPECT_NEAR(boss.targetAttempt_Duration, firstStep * Lake_Boss_Manager::quickening * Lake_Boss_Manager::quickening,
              1e-5f);
  EXPECT_FALSE(boss.robot->rb->object().active()) << "the robot blew up";
  EXPECT_NEAR(boss.robot->rb->position().x, boss.pos_inLake->position().x, 0.5f)
      << "where it drank, not back at its post";
  EXPECT_EQ(boss.straw->rb->type(), BodyType::Dynamic) << "the straw was flung away and left so";
  play.bobo.ReadDialogue();
  play.WaitForScene("06_HQ", 30);
  EXPECT_EQ(CurrentStoryIndex(), Story::escapeCell);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromBoss").transform().position().x, 2)
      << "carried off to the headquarters' cell";
}

TEST(LakeBoss, IsLostThenTriedAgainFromTheStartThenLostAndLeft) {
  // Something the slot would keep only if it were saved: trying again must drop it, leaving must keep it.
  constexpr auto unsaved = "LakeBossTest_Unsaved";
  Playthrough play("lake_boss_lost", atTheFight);
  RaftHopper(play).StandStillUntilWashedAway();
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeBoss);
  DataManager::Set(unsaved, true);
  play.bobo.Tap("Action");
  play.WaitForScene("05_BOSS");
  EXPECT_EQ(play.world.First<Lake_Boss_Manager>().bossProgression, 0);
  EXPECT_FALSE(play.world.First<Lake_Boss_Manager>().isDead);
  EXPECT_FALSE(DataManager::Get(unsaved, false)) << "trying again saved the game";

  RaftHopper(play).StandStillUntilWashedAway();
  DataManager::Set(unsaved, true);
  play.bobo.Tap("Dialogue");
  play.WaitForScene("05_LAKE");
  EXPECT_TRUE(DataManager::Get(unsaved, false)) << "leaving did not save the game";
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeBoss);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromBoss").transform().position().x, 2);
  StepOut(play, -1);
}

}  // namespace
