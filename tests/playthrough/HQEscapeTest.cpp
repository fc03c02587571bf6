#include <gtest/gtest.h>

#include <string>

#include "app/StartPoint.h"
#include "areas/hq/HQ_DestroyableCamera.h"
#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "engine/physics/Collider.h"
#include "events/EventTrigger.h"
#include "events/hq/Event_HQ_Escape1.h"
#include "events/hq/Event_HQ_Escape2.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "playthrough/HQSteps.h"
#include "progress/story/Story.h"
#include "support/MenuPilot.h"
#include "support/Playthrough.h"
#include "world/mechanisms/SwipeDoor.h"

using namespace engine;

namespace {

constexpr const char* hq = "06_HQ";

TEST(HQEscape, TheCellIsLeftByKickingItsCameraAndFollowingTheWorm) {
  Playthrough play("hq_cell", {.scene = hq, .story = Story::escapeCell});
  OutOfTheCell(play);
  const Event_HQ_Escape1& escape = EscapeOne(play);
  EXPECT_EQ(escape.transform_keyTVRoom->localScale(), Vec3(0)) << "the worm took the key";
  EXPECT_NEAR(escape.prison_Worm->bodyTransform->position().x, escape.pos_wormBeforeArchDpt->position().x, 1)
      << "the cellmate has gone ahead";
}

TEST(HQEscape, TheArchitectureDepartmentIsCrossedUnderItsBrokenDoor) {
  Playthrough play("hq_architecture", {.scene = hq, .story = Story::architecture, .at = AtTheArchitectureDepartment()});
  ThroughTheArchitectureDepartment(play);
}

TEST(HQEscape, AfterTheMockupTheLiftLeadsToTheLaserAndPastIt) {
  Playthrough play("hq_mockup", {.scene = hq, .story = Story::production, .at = AtTheMockupRoom()});
  PastTheMockup(play);
  DownToProduction(play);
}

// Quitting from the pause menu in production, just after the laser, and continuing: the room is as the laser left
// it, though none of it is saved, and the player goes on from the lift.
TEST(HQEscape, QuitAfterTheLaserAndContinuedTheProductionFloorIsAsItWasLeft) {
  Playthrough play("hq_quit_and_continue", {.scene = hq, .story = Story::production, .at = AtTheMockupRoom()});
  PastTheMockup(play);
  play.bobo.Interact(Spot("/elevator_start"));
  play.bobo.WatchUntil("the laser tried on him", [] { return CurrentStoryIndex() == Story::findLab; }, 120);
  play.bobo.WaitForControl(10);
  MenuPilot(play).QuitAndContinue(hq);
  play.bobo.WaitForControl(20);

  const Event_HQ_Escape2& escape = EscapeTwo(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::findLab);
  EXPECT_LT(play.bobo.position().y, -30) << "back on the production floor";
  EXPECT_TRUE(escape.robot_start->hasExploded);
  EXPECT_TRUE(escape.laser_Start->isOpen);
  EXPECT_TRUE(escape.terminal_startLaser->isOn);
  DownToProductionFromTheLift(play);
}

// Nothing is saved in the cell: a player who quits once out of it continues in the cell, and the opening plays again.
TEST(HQEscape, QuitOutsideTheCellButBeforeTheSaveContinuesInTheCell) {
  Playthrough play("hq_cell_quit", {.scene = hq, .story = Story::escapeCell});
  OutOfTheCell(play);
  MenuPilot(play).QuitAndContinue(hq);
  EXPECT_EQ(CurrentStoryIndex(), Story::escapeCell);
  const Event_HQ_Escape1& escape = EscapeOne(play);
  EXPECT_LT(play.bobo.position().x, escape.collider_prisonDoor->transform().position().x) << "back behind the bars";
  EXPECT_FALSE(escape.destroyableCamera->isDestroyed);
  EXPECT_FALSE(play.bobo.hasControl()) << "the opening shot again";
  OutOfTheCell(play);
}

// A walk that something stops, or a robot that never leaves the screen, must not keep the player's controls.
TEST(HQEscape, AGuardThatCannotWalkHoldsNoBeatForEver) {
  Playthrough play("hq_stuck_guard", {.scene = hq, .story = Story::escapeCell});
  EscapeOne(play).prison_Robot->maxSpeed = 0;
  play.bobo.WaitForControl(90);
  EXPECT_TRUE(EscapeOne(play).prison_Worm->canTalk()) << "the worm's talk came all the same";
}

TEST(HQEscape, AMayorsPartyThatStaysInViewStillHandsTheControlsBack) {
  Playthrough play("hq_stuck_mayor", {.scene = hq, .story = Story::production, .at = AtTheMockupRoom()});
  Event_HQ_Escape1& escape = EscapeOne(play);
  escape.townMockup_robotRight->maxSpeed = 0;
  play.bobo.WalkUntil(1, "the mockup",
                      [&] { return escape.trigger_townMockup->IsInside(Ref<NPC>(&play.bobo.body())); });
  play.bobo.WaitForControl(120);
  EXPECT_FALSE(escape.townMockup_mayor->object().active());
}

// The talk at the lift's foot waits for the ride to be over, however long the player has already stood in the cabin.
TEST(HQEscape, TheTalkInProductionWaitsUntilTheRideIsDone) {
  Playthrough play("hq_ride_wait", {.scene = hq, .story = Story::production, .at = AtTheMockupRoom()});
  Event_HQ_Escape2& escape = EscapeTwo(play);
  PastTheMockup(play);
  escape.elevator_start->isDone = false;  // as if a ride were still under way
  play.bobo.body().Teleport(escape.trigger_inElevator->transform().position2(), true, true);
  play.Wait(3);
  EXPECT_EQ(CurrentStoryIndex(), Story::production);
  EXPECT_FALSE(escape.robot_start->hasExploded);
  escape.elevator_start->isDone = true;
  play.bobo.WatchUntil("the laser", [] { return CurrentStoryIndex() == Story::findLab; }, 60);
}

// Whatever the story has come to, the headquarters loads and plays a while without a fault; only the steps that the
// escape left behind are set as it left them.
TEST(HQEscape, LoadsAndPlaysAtEveryIndexOfTheHeadquarters) {
  for (int story = Story::escapeCell; story <= Story::free; ++story) {
    SCOPED_TRACE(Story::Name(story));
    Playthrough play("hq_at_" + std::string(Story::Name(story)), {.scene = hq, .story = story});
    play.Wait(6);
    const Event_HQ_Escape1& first = EscapeOne(play);
    const Event_HQ_Escape2& second = EscapeTwo(play);
    EXPECT_EQ(first.townMockup_mayor->object().active(), story <= Story::production) << "the mayor at his model";
    EXPECT_EQ(second.robot_start->hasExploded, story == Story::findLab) << "the laser's after-state";
    EXPECT_EQ(second.laser_Start->isOpen, story == Story::findLab);
    EXPECT_EQ(second.terminal_startLaser->isOn, story == Story::findLab);
    const bool escaped = story > Story::escapeCell;
    EXPECT_EQ(first.collider_prisonDoor->enabled(), !escaped) << "a player who walks back finds the cell open";
    EXPECT_EQ(first.destroyableCamera->isDestroyed, escaped) << "and its camera wrecked";
    if (story == Story::architecture) {
      EXPECT_NEAR(first.prison_Worm->bodyTransform->position().x, first.pos_wormBeforeArchDpt->position().x, 1);
      EXPECT_GT(first.prison_Robot->bodyTransform->position().x, first.door_PrisonL->transform().position().x)
          << "the guard is back at his television, not in the corridor";
    }
    EXPECT_EQ(CurrentStoryIndex(), story) << "loading alone moves nothing on";
  }
}

}  // namespace
