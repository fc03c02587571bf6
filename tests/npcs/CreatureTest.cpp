/*
 * Puts creatures into the arena and checks how they answer to the player, to orders and to the
 * passing of time. Place builds a creature from one line of scene text and returns its component,
 * and Walk moves the player by holding the stick for a while. A test then runs the world either
 * until a state is reached or for a fixed time. The frog is tested in a full playthrough instead,
 * since it needs a dialogue answered and a change of scene.
 */
#include "characters/Arena.h"
#include "characters/interaction/ActionDetector.h"
#include "npcs/Bird.h"
#include "npcs/Flies.h"
#include "npcs/Ghost.h"
#include "npcs/GiantToast.h"
#include "npcs/MayorRobot.h"
#include "npcs/SmallCreatures.h"
#include "npcs/Worm.h"
#include "npcs/Worm_Ernie.h"
#include "progress/dialogue/dialogueModule.h"
#include "support/Playthrough.h"

namespace {

using namespace engine;

class CreatureTest : public Arena {
 protected:
  template <class T>
  T& Place(std::string_view prefab, float x, float y) {
    // Doubled braces come out as single ones: a ghost at 2, 2.2 gives "- {prefab: npcs/ghost,
    // position: [2, 2.2]}". The lookup by type afterwards expects the new creature to be the first
    // of its kind.
    Build(fmt::format("- {{prefab: npcs/{}, position: [{}, {}]}}", prefab, x, y));
    return world.First<T>();
  }
  void Walk(float side, float seconds) {
    world.Hold("Horizontal", side);
    world.RunSeconds(seconds);
    world.Hold("Horizontal", 0);
  }
};

TEST_F(CreatureTest, TheGhostTalksOnlyWhenItIsWhollyThereAndWilling) {
  Ghost& ghost = Place<Ghost>("ghost", 2, 2.2f);
  ghost.SetDialogues("kick", dialogueType::Common);
  const auto isOffered = [&] {
    // Asking takes time: each call lets 0.4 s pass before it looks. After Appear(false) the first
    // answer falls at 0.4 s, still too early, and the second at 0.4 + 0.7 + 0.4 = 1.5 s.
    world.RunSeconds(0.4f);
    return static_cast<bool>(bobo->actionDetector->DialogueTarget);
  };
  EXPECT_TRUE(isOffered());
  ghost.Disappear(true);
  ghost.Appear(false);
  EXPECT_FALSE(isOffered());
  world.RunSeconds(0.7f);
  EXPECT_TRUE(isOffered());
  ghost.SetCanTalk(false);
  EXPECT_FALSE(isOffered());
}

TEST_F(CreatureTest, TheToastGlidesOutOfSightAndIsThenAtItsTarget) {
  GiantToast& toast = Place<GiantToast>("toast", 8, 5);
  toast.MoveTo({60, 5});
  world.RunSeconds(0.5f);
  // Half a second on, it must still be near its start at 8, which shows a glide and not a leap to
  // 60.
  EXPECT_LT(toast.bodyRb->position().x, 20);
  ASSERT_TRUE(world.RunUntil([&] { return !toast.enabled(); }, 30));
  // The toast is disabled once it is out of sight, and its body must by then have been set exactly
  // on the target.
  EXPECT_EQ(toast.bodyRb->position(), Vec2(60, 5));
}

TEST_F(CreatureTest, ARobotWalksAgainAfterItIsPutBackTogetherButNotAsAWreck) {
  MayorRobot& robot = Place<MayorRobot>("robot", 4, 1.1f);
  robot.WalkTo(Vec2(10, 0));
  ASSERT_TRUE(world.RunUntil([&] { return robot.onTarget; }));
  robot.Explode(false);
  world.RunSeconds(2);
  EXPECT_GT(robot.bodyRb->position().y, 0);
  EXPECT_GT(robot.legs[0]->position().y, 0);
  // Sleeping and waking normally go with a creature's behaviour; for a wreck, waking must not
  // start BehaviorUpdate again.
  robot.Sleep_GoToSleep();
  robot.Sleep_WakeUp();
  EXPECT_FALSE(robot.BehaviorUpdate);

  // The pieces are put together first, and only then is the robot moved and given a new order.
  robot.ResetAfterExplosion();
  robot.Teleport(Vec2(4, 2));
  robot.WalkTo(Vec2(-5, 0));
  ASSERT_TRUE(world.RunUntil([&] { return robot.onTarget; }));
  world.RunSeconds(1);
  // Reaching the target is not enough: a second later the body must be at standing height and
  // nearly upright.
  EXPECT_NEAR(robot.bodyRb->position().y, 1.7, 0.2);
  EXPECT_NEAR(robot.bodyRb->angle(), 0, 10);
}

TEST_F(CreatureTest, AWormIsUpOnlyWhileSomeoneIsNearAndInflatesForGood) {
  Worm& worm = Place<Worm>("worm", 8, 0);
  EXPECT_FALSE(worm.enabled());
  Walk(1, 1);
  ASSERT_TRUE(world.RunUntil([&] { return worm.isFullyUp(); }));
  Walk(-1, 1);
  ASSERT_TRUE(world.RunUntil([&] { return !worm.enabled(); }));
  // The worm is down and disabled at this moment, so pumping has to bring it out by itself.
  worm.PumpItUp();
  world.RunSeconds(0.3f);
  EXPECT_TRUE(worm.isFullyRound && worm.collider_roundBody->enabled());
}

TEST_F(CreatureTest, TheJellyWormSlidesWhereItIsToldAndCanBeKicked) {
  Worm_Ernie& ernie = Place<Worm_Ernie>("jelly_worm", 9, 1.1f);
  ernie.WalkTo(Vec2(4, 0));
  ASSERT_TRUE(world.RunUntil([&] { return ernie.onTarget; }));
  world.RunSeconds(1);
  world.Tap("Action");
  EXPECT_TRUE(world.RunUntil([&] { return ernie.bodyRb->velocity().x > 1; }, 2));
  EXPECT_NEAR(ernie.bodyRb->position().y, 1, 0.6);
}

TEST_F(CreatureTest, ABirdFleesAndOnlyComesBackUnseen) {
  Bird& bird = Place<Bird>("bird", 7, 0);
  Walk(1, 0.8f);
  EXPECT_GT(bird.bodyRb->velocity().x, 0);
  // Long after the flight the bird is still asleep elsewhere; it returns to the very spot where it
  // was placed only after the player has walked off to the left.
  world.RunSeconds(12);
  EXPECT_EQ(bird.behaviourState, NPC::behaviourEnum::Sleep);
  Walk(-1, 6);
  ASSERT_TRUE(world.RunUntil([&] { return bird.behaviourState == NPC::behaviourEnum::Wander; }));
  EXPECT_EQ(bird.bodyRb->position(), Vec2(7, 0));
}

TEST_F(CreatureTest, TheCrabRunsAheadOfThePlayerAsFarAsItsLimit) {
  Crab& crab = Place<Crab>("crab", 6, 0);
  Walk(1, 4);
  EXPECT_EQ(crab.currentState, Crab::CrabStates::DIGGING);
  // The crab was placed at 6 and stops at 21, a run of 15.
  EXPECT_NEAR(crab.rb->position().x, 21, 0.2);
}

TEST_F(CreatureTest, TheCactusThrowsThePlayerBack) {
  Place<NewCactus>("cactus", 4, 0);
  // The stick stays held to the right, so a speed below -10 can only come from the throw.
  world.Hold("Horizontal");
  EXPECT_TRUE(world.RunUntil([&] { return velocity().x < -10; }, 2));
}

TEST_F(CreatureTest, TheGuideKeepsToTheTargetsSideUntilThePlayerIsThere) {
  HelpFly& guide = Place<HelpFly>("help_fly", 0, 0);
  Transform& goal = Object::Create("Goal").transform();
  goal.SetPosition({-25, 1.5f, 0});
  guide.StartTracking(bobo, &goal);
  world.RunSeconds(2);
  // The player has not moved yet, and the guide has already gone ahead towards the goal on the
  // left.
  EXPECT_LT(guide.transform().position().x, -3);
  Walk(-1, 3.6f);
  EXPECT_EQ(guide.CurrentState, HelpFly::HelpFlyState::RESTING);
}

TEST(Frog, BeamsThePlayerAwayOnlyAfterAYes) {
  Playthrough play("frog", {.scene = "workshop/folk", .at = Vec2(44, 1.5f)});
  // The number in braces picks the answer: 1 declines and 0 accepts. After the refusal the player
  // must still have control three seconds later.
  play.bobo.TalkTo("/Frog", {1});
  play.Wait(3);
  EXPECT_TRUE(play.bobo.hasControl());
  play.bobo.TalkTo("/Frog", {0});
  play.WaitForScene("workshop/moves");
}

}  // namespace
