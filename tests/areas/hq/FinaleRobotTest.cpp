/*
 * Plays the robot's part of the finale in the real scene, begun at phase 3. Some tests call the
 * robot, its planks and the sign directly and check the state that results; others let the fight
 * run and have PlayRounds act as the player, dodging or standing still for chosen beams.
 * PlayRounds turns the fight into a string of letters, so a test of the rounds compares one
 * expected sequence. The helpers read the robot's pose to tell what it is about to do, and Frame
 * taps through dialogue so that talk can't hold the fight up.
 */
#include <set>
#include <string>
#include <vector>

#include "app/StartPoint.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "progress/dialogue/DialogueManager.h"
#include "services/util/AutoJuicer.h"
#include "support/TestWorld.h"

using namespace engine;
using SegmentState = HQ_Boss_BridgeSegment::BridgeSegmentState;

namespace {

/// The finale from the robot's rounds on, with helpers that watch the robot and move the player out of its beam.
class FinaleRobot : public testing::Test {
 protected:
  void SetUp() override {
    // The phase is handed over together with the scene, so the finale begins at the robot; the one
    // frame after it lets the scene start before a test reads it.
    StartPoint{.scene = "06_FINALE", .settings = {{HQ_BossManager::phaseSetting, 3}}}.Enter(world.engine());
    world.Run();
  }

  HQ_BossManager& finale() { return world.First<HQ_BossManager>(); }
  HQ_Boss_GiantRobot& robot() { return *finale().giantRobot; }
  Bobo& player() { return *finale().bobo; }
  HQ_Boss_BridgeSegment& plank(int index) { return *robot().bridgeSegments[index]; }
  int planks() { return static_cast<int>(robot().bridgeSegments.size()); }

  /// The head swells just before the beam: the moment a player runs.
  bool Swelling() { return robot().transform_laser->localScale().x > 1.01f; }
  // The arm counts as out once it hangs more than 0.5 below its hidden place, so small movements
  // around that place don't register.
  bool ArmOut() { return robot().transform_laserArm->localPosition().y < robot().position_localLaserHidden.y - 0.5f; }
  void PutPlayerAt(Vec2 place) { player().Teleport(place, true, true); }
  /// The end of the hall farthest from the player, out of the beam's reach in the time it has.
  void SendPlayerAway() { PutPlayerAt(player().bodyTransform->position().x < 30 ? Vec2(64, 1) : Vec2(3, 1)); }

  // Being in the PlayerInput state isn't enough: a dead player doesn't count as steering.
  bool Steering() { return player().behaviourState == NPC::behaviourEnum::PlayerInput && !player().isDead; }

  /// One frame, tapping through any talk.
  void Frame() {
    // Held for one frame in twenty and let go on the next, so that each press is a new one and not
    // a single long hold.
    world.Hold("Dialogue", Time::frame() % 20 == 0 && DialogueManager::S->isPlaying() ? 1.f : 0.f);
    world.Run();
  }
  // The condition is tested before each frame and once more after the last, so a change on the
  // final frame still counts. Running out of time returns false rather than failing, hence
  // nodiscard.
  [[nodiscard]] bool RunReading(const Callback<bool()>& condition, float seconds) {
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }

  /// Plays the rounds until they are won, the player dodging each beam but those that `dies` picks by the count of
  /// laser attacks so far. Returns what happened, in order: L a laser attack, D a plank smashed, X a death.
  std::string PlayRounds(const std::set<int>& dies, float seconds = 900) {
    std::string log;
    // Last frame's values. A letter is logged when a state begins, so an arm that stays out for
    // many frames gives a single L.
    bool wasOut = false, wasDead = false, wasSwelling = false;
    // Planks are taken as whole at the start, so one already down on the first frame would be
    // logged as a D.
    std::vector<bool> resting(planks(), true);
    int lasers = 0;
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (finale().currentPhase > 3) return log;
      const bool out = ArmOut();
      // The count goes up before `dies` is consulted, so it starts from 1: {3} means the third
      // attack. It runs on across deaths and isn't reset when the rounds begin again.
      if (out && !wasOut) {
        log += 'L';
        ++lasers;
        // In plain sight of the beam, where a player who stands still is caught.
        if (dies.contains(lasers))
          PutPlayerAt(player().bodyTransform->position().x < 30 ? Vec2(4, 1) : Vec2(44.75f, 1));
      }
      wasOut = out;
      const bool swelling = Swelling();
      // The arm comes out before the head swells, so `lasers` already holds the number of this
      // attack. Running on the first swelling frame only keeps the player from being sent back and
      // forth between the two ends.
      if (swelling && !wasSwelling && !dies.contains(lasers)) SendPlayerAway();
      wasSwelling = swelling;
      for (int i = 0; i < planks(); ++i) {
        // A plank popping back counts as whole, so one smashed before it has settled is still
        // logged. Two planks lost in the same frame give two Ds.
        const bool now =
            plank(i).CurrentState == SegmentState::RESTING || plank(i).CurrentState == SegmentState::REAPPEARING;
        if (resting[i] && !now) log += 'D';
        resting[i] = now;
      }
      if (player().isDead && !wasDead) log += 'X';
      wasDead = player().isDead;
      Frame();
    }
    // FAIL() returns without a value and can't be used in a function that returns a string, so the
    // failure is added and the log so far is handed back.
    ADD_FAILURE() << "the rounds never ended: " << log;
    return log;
  }

  TestWorld world;
};

TEST_F(FinaleRobot, TheHammersTakeEndPlanksNextToAHoleButInnerOnesOnlyBetweenTwoWholeOnes) {
  struct Case {
    std::set<int> broken;
    std::set<int> allowed;
  };
  const int last = planks() - 1;
  std::set<int> all;
  for (int i = 0; i <= last; ++i) all.insert(i);
  const auto except = [&](std::set<int> out) {
    std::set<int> kept;
    for (const int i : all)
      if (!out.contains(i)) kept.insert(i);
    return kept;
  };
  // A hole at 1 rules out plank 1 itself and plank 2, which now has a hole beside it, but not
  // plank 0, an end plank. Holes at 1 and 5 also rule out 4 and 6, while 3 stays between two whole
  // ones. The hole at last - 1 mirrors the first case, and with all of them broken no plank is
  // left to pick.
  const std::vector<Case> cases = {
      {{}, all}, {{1}, except({1, 2})}, {{1, 5}, except({1, 2, 4, 5, 6})}, {{last - 1}, except({last - 2, last - 1})},
      {all, {}},
  };
  for (const Case& test : cases) {
    // Undoes the holes of the previous case and gives the planks time to pop back before new ones
    // are broken.
    robot().RepairBridge();
    world.RunSeconds(0.5f);
    for (const int i : test.broken) plank(i).Break();
    std::set<int> picked;
    // One call gives one index, so many draws are needed to gather the whole set of planks that
    // can come up; with too few, an allowed plank might be missed. A negative index means that
    // none was found.
    for (int draw = 0; draw < 400; ++draw) {
      const int index = robot().PickSegment(HQ_Boss_GiantRobot::segmentTries);
      if (index >= 0) picked.insert(index);
    }
    EXPECT_EQ(picked, test.allowed) << "with " << test.broken.size() << " broken";
  }
}

TEST_F(FinaleRobot, ASmashWigglesTheNeighboursOutwardUpToTheFirstHole) {
  plank(1).Break();
  world.Run();
  robot().DestroyBridge(4);
  EXPECT_EQ(plank(4).CurrentState, SegmentState::FALLING);
  for (int i = 0; i < planks(); ++i) {
    // To the left of the smashed plank 4 the wiggle takes 3 and 2 and stops at the hole at 1, so
    // plank 0 stays still although it is whole. To the right it runs from 5 to 9. Plank 4 itself
    // falls and doesn't wiggle.
    const bool wiggles = i == 2 || i == 3 || (i >= 5 && i <= 9);
    EXPECT_EQ(plank(i).autoJuicer->rotation.isUpdating, wiggles) << "plank " << i;
  }
}

TEST_F(FinaleRobot, ABrokenPlankSinksIntoTheLavaAndPopsBackWhereItWasOnTheRepair) {
  HQ_Boss_BridgeSegment& broken = plank(6);
  // Kept before the break, since the falling body takes its position with it.
  const Vec2 home = broken.rb->position();
  broken.Break();
  ASSERT_TRUE(world.RunUntil([&] { return broken.CurrentState == SegmentState::WAITING; }, 5));
  EXPECT_LT(broken.rb->position().y, -4) << "under the lava";
  EXPECT_FALSE(broken.enabled());

  robot().RepairBridge();
  // No frame runs between the repair and these checks, so the state, the body type, the place and
  // the collider must all be set by the call itself. Only the scale takes time, and it is checked
  // once the plank rests.
  EXPECT_EQ(broken.CurrentState, SegmentState::REAPPEARING);
  EXPECT_EQ(broken.rb->type(), BodyType::Kinematic);
  EXPECT_EQ(broken.rb->position(), home);
  EXPECT_TRUE(broken.collido->enabled());
  ASSERT_TRUE(world.RunUntil([&] { return broken.CurrentState == SegmentState::RESTING; }, 1));
  EXPECT_FLOAT_EQ(broken.meshTransform->localScale().x, 1);
  EXPECT_EQ(plank(7).CurrentState, SegmentState::RESTING) << "a whole plank ignores the repair";
}

TEST_F(FinaleRobot, TheSignShowsOneGroupAtATimeAndCyclesItsFrames) {
  HQ_Boss_Neon& sign = *finale().neonSprite;
  SpriteRenderer& picture = *sign.spriteRenderer;
  EXPECT_FALSE(picture.enabled());
  sign.Launch(2);
  EXPECT_TRUE(picture.enabled());
  const auto& frames = sign.frameGroups[2].sprites;
  EXPECT_EQ(picture.sprite, frames[0]);
  world.RunSeconds(sign.interval + 0.05f);
  EXPECT_EQ(picture.sprite, frames[1]);
  // One interval for every frame of the group is a full cycle, so the sign must be back at frame
  // 1, having passed through frame 0 on the way. The 0.05 s from before keeps the samples clear of
  // the moment of a flip.
  world.RunSeconds(sign.interval * frames.size());
  EXPECT_EQ(picture.sprite, frames[1]) << "wraps from the last frame to the first";
  sign.Stop();
  EXPECT_FALSE(picture.enabled());
  EXPECT_EQ(sign.currentIndex, 0);
}

// The glow is drawn under the beam: lit with it, as long as it, and out with it, or a red halo hangs in the air.
TEST_F(FinaleRobot, TheBeamsGlowLightsWithItAndReachesWhereItEnds) {
  LineRenderer& beam = *robot().lineRenderer_laser;
  ASSERT_TRUE(robot().lineRenderer_laserGlow);
  LineRenderer& glow = *robot().lineRenderer_laserGlow;
  EXPECT_FALSE(glow.enabled()) << "the glow shows before the beam";
  ASSERT_TRUE(world.RunUntil([&] { return robot().isFiring; }, 30));
  world.RunSeconds(0.1f);
  EXPECT_TRUE(glow.enabled());
  // An ASSERT, because the next lines read points[0]; that point is the end the beam reaches, well
  // below its origin.
  ASSERT_FALSE(beam.points.empty());
  EXPECT_LT(beam.points[0].y, -1) << "the beam reached nothing";
  ASSERT_EQ(glow.points.size(), beam.points.size());
  EXPECT_EQ(glow.points[0], beam.points[0]);
  ASSERT_TRUE(world.RunUntil([&] { return !robot().isFiring; }, robot().laserDuration + 1));
  EXPECT_FALSE(glow.enabled()) << "the glow stays after the beam";
}

// The beam's clock counts frames, which go on during a pause: it used to sweep on behind the menu, kill, and have
// the death put time going again under the menu.
TEST_F(FinaleRobot, TheBeamHoldsWhileTheGameIsPausedAndGoesOnAfter) {
  ASSERT_TRUE(world.RunUntil([&] { return Swelling(); }, 30));
  // He is put 2.5 to the side of where he stood when the head swelled: near enough for the sweep
  // to catch him later, but not at once.
  PutPlayerAt(player().bodyTransform->position2() + Vec2(2.5f, 0));
  ASSERT_TRUE(world.RunUntil([&] { return robot().isFiring; }, 3));
  world.Tap("Pause");
  ASSERT_TRUE(GameManager::isPausing);
  // The wait has to outlast laserDuration, or the beam would still be firing whether or not the
  // pause held it.
  world.RunSeconds(8);
  EXPECT_FALSE(player().isDead) << "the beam swept on behind the pause menu";
  EXPECT_TRUE(robot().isFiring) << "the beam ran out its time during the pause";
  EXPECT_TRUE(GameManager::isPausing);
  EXPECT_EQ(Time::scale(), 0) << "something set time going under the menu";

  world.Tap("UI_Cancel");
  ASSERT_TRUE(world.RunUntil([] { return !GameManager::isPausing; }, 2));
  EXPECT_TRUE(world.RunUntil([&] { return player().isDead; }, robot().laserDuration))
      << "the beam goes on after the pause and catches a player who stands near";
}

TEST_F(FinaleRobot, ThreeLasersInARowWinEachRoundSmashingMoreOfTheBridgeFirst) {
  // Reads as a laser, one plank smashed, a laser, two planks smashed, and the last laser.
  EXPECT_EQ(PlayRounds({}), "LDLDDL");
  EXPECT_TRUE(finale().giantRobot_isDone);
  EXPECT_EQ(finale().giantRobot_retries, 0);
  EXPECT_GE(finale().currentPhase, 4) << "the finale goes on";
}

TEST_F(FinaleRobot, ADeathStartsTheRoundsAgainFromALaserAlone) {
  const int talksBefore = LevelSpecific::S->GetDialOccurrenceCount("boss_start12");
  // The third laser kills, and the rounds begin again with a laser that has no smash before it.
  // The second try uses lasers 4 to 6, which aren't in the set, so it is won.
  EXPECT_EQ(PlayRounds({3}),
            "LDLDDLX"
            "LDLDDL");
  EXPECT_EQ(finale().giantRobot_retries, 1);
  EXPECT_EQ(LevelSpecific::S->GetDialOccurrenceCount("boss_start12"), talksBefore + 1)
      << "the mayor warns the player again after each death";
  EXPECT_FALSE(player().isDead);
}

TEST_F(FinaleRobot, AfterFiveDeathsTheLastRoundHasOneSmashOnly) {
  // Each try ends at its first laser, so try number n dies to laser number n. The sixth try is won
  // with one plank smashed before its last laser, where two are usual.
  EXPECT_EQ(PlayRounds({1, 2, 3, 4, 5}),
            "LXLXLXLXLX"
            "LDLDL");
  EXPECT_EQ(finale().giantRobot_retries, 5);
}

TEST_F(FinaleRobot, TheLavaKillsAndStartsTheRoundsAgain) {
  ASSERT_TRUE(world.RunUntil([&] { return ArmOut(); }, 10));
  player().Teleport({26, -1}, false, true);
  ASSERT_TRUE(world.RunUntil([&] { return player().isDead; }, 3));
  // PlayRounds starts out believing that the arm is in, so beginning while it is still out would
  // log an extra L for the old attack.
  ASSERT_TRUE(RunReading([&] { return Steering() && !ArmOut(); }, 40));
  EXPECT_EQ(PlayRounds({}), "LDLDDL") << "after the laser under way, the count starts again";
  EXPECT_EQ(finale().giantRobot_retries, 1);
}

}  // namespace
