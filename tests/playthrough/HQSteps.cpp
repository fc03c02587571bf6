#include "playthrough/HQSteps.h"

#include <gtest/gtest.h>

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
#include "progress/story/Story.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

bool Inside(Playthrough& play, const Ref<Bobolulu::Event::EventTrigger>& trigger) {
  return trigger->IsInside(Ref<NPC>(&play.bobo.body()));
}

/// Holds the action button at a terminal until it flips.
void Hack(Playthrough& play, HQ_Terminal& terminal) {
  const bool before = terminal.isOn;
  play.bobo.WalkTo(terminal.transform().position().x);
  play.bobo.WaitForControl(5);
  play.bobo.Hold("Action");
  play.WaitUntil("the terminal to flip", [&] { return terminal.isOn != before; }, 5);
  play.bobo.Hold("Action", 0);
  play.bobo.WaitForControl(5);
}

}  // namespace

Event_HQ_Escape1& EscapeOne(Playthrough& play) { return play.world.Get<Event_HQ_Escape1>("/Events/Escape1"); }
Event_HQ_Escape2& EscapeTwo(Playthrough& play) { return play.world.Get<Event_HQ_Escape2>("/Events/Escape2"); }

Vec2 AtTheArchitectureDepartment() { return {79, 1.5f}; }
Vec2 AtTheMockupRoom() { return {143, 1.5f}; }

void OutOfTheCell(Playthrough& play) {
  Event_HQ_Escape1& escape = EscapeOne(play);
  play.bobo.WaitForControl(90);
  EXPECT_TRUE(escape.prison_Worm->canTalk()) << "the worm keeps reminding him of the camera";
  EXPECT_TRUE(escape.collider_prisonDoor->enabled());
  play.bobo.Kick(Spot("/Events/Escape1/SecurityCamera/Head"));
  play.WaitUntil("the camera to break", [&] { return escape.destroyableCamera->isDestroyed; }, 5);
  play.bobo.WaitForControl(120);
  EXPECT_FALSE(escape.collider_prisonDoor->enabled()) << "the cell stands open";
  EXPECT_EQ(CurrentStoryIndex(), Story::escapeCell) << "nothing is saved before the player is out";
  play.bobo.WalkUntil(1, "the television room", [&] { return Inside(play, escape.trigger_afterPrison); }, 30);
  play.bobo.WalkTo(36);
}

void ThroughTheArchitectureDepartment(Playthrough& play) {
  Event_HQ_Escape1& escape = EscapeOne(play);
  play.bobo.WalkUntil(1, "the worm at the door", [&] { return Inside(play, escape.trigger_archDpt_start); }, 30);
  EXPECT_EQ(CurrentStoryIndex(), Story::architecture) << "saved on the way in";
  play.bobo.WaitForControl(60);
  play.bobo.WalkUntil(1, "the broken door", [&] { return Inside(play, escape.trigger_archDpt_beforeDoor); }, 30);
  play.bobo.WaitForControl(90);
  play.bobo.WalkUntil(
      1, "the far side of the door", [&] { return Inside(play, escape.trigger_archDpt_afterBrokenDoor); }, 30);
  play.bobo.WaitForControl(30);
  EXPECT_EQ(CurrentStoryIndex(), Story::production);
}

void PastTheMockup(Playthrough& play) {
  Event_HQ_Escape1& escape = EscapeOne(play);
  play.bobo.WalkUntil(1, "the mockup", [&] { return Inside(play, escape.trigger_townMockup); }, 30);
  play.bobo.WaitForControl(120);
  EXPECT_FALSE(escape.townMockup_mayor->object().active()) << "the mayor has gone to his cages";
  EXPECT_FALSE(escape.townMockup_fakeGroundCollider->enabled()) << "the model is the player's to break";
  play.bobo.WalkUntil(
      1, "the cellmate before the lift", [&] { return Inside(play, EscapeTwo(play).trigger_afterMockup); }, 40);
  play.bobo.WaitForControl(30);
}

void DownToProduction(Playthrough& play) {
  Event_HQ_Escape2& escape = EscapeTwo(play);
  play.bobo.Interact(Spot("/elevator_start"));
  play.WaitUntil("the ride down", [&] { return play.bobo.position().y < -30; }, 15);
  play.bobo.WatchUntil("the laser tried on him", [&] { return CurrentStoryIndex() == Story::findLab; }, 90);
  EXPECT_TRUE(escape.robot_start->hasExploded) << "the beam found its own tester";
  EXPECT_TRUE(escape.laser_Start->isOpen);
  DownToProductionFromTheLift(play);
}

void DownToProductionFromTheLift(Playthrough& play) {
  Event_HQ_Escape2& escape = EscapeTwo(play);
  play.bobo.WaitForControl(10);
  Hack(play, *escape.terminal_startLaser);
  EXPECT_FALSE(escape.laser_Start->isOpen) << "its terminal puts it out";
  play.bobo.WalkTo(30);
}
