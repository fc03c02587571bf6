/*
 * Drives the player through the headquarters by walks, jumps and held buttons, and checks the
 * scene along the way. Each step takes the same Playthrough, looks up the scene's objects by path,
 * and moves play.bobo until a trigger, a position, an object's state or the story index shows that
 * the stretch is done. The steps keep no state of their own between calls: what links them is
 * where the player was left and what the scene has recorded, so the order in EscapeTheHeadquarters
 * matters. Story progress is read through CurrentStoryIndex() and not set here.
 */
#include "playthrough/HQSteps.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/StartPoint.h"
#include "areas/hq/HQ_DestroyableCamera.h"
#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "events/EventTrigger.h"
#include "events/hq/Event_HQ_Escape1.h"
#include "events/hq/Event_HQ_Escape2.h"
#include "events/hq/Event_HQ_Escape3.h"
#include "events/hq/Event_HQ_Warehouse.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/story/Story.h"
#include "support/Pilot.h"
#include "support/Playthrough.h"
#include "world/switches/BaseButton.h"

using namespace engine;

namespace {

// Asks the trigger afresh on each call, so it can serve as the condition of a WalkUntil.
bool Inside(Playthrough& play, const Ref<Bobolulu::Event::EventTrigger>& trigger) {
  return trigger->IsInside(Ref<NPC>(&play.bobo.body()));
}

/// Holds the action button at a terminal until it flips.
void Hack(Playthrough& play, HQ_Terminal& terminal) {
  // Taken before the button goes down, so the wait sees a change either way: a terminal that
  // starts on is done when it reads off, and one that starts off when it reads on.
  const bool before = terminal.isOn;
  play.bobo.WalkTo(terminal.transform().position().x);
  play.bobo.WaitForControl(5);
  play.bobo.Hold("Action");
  play.WaitUntil("the terminal to flip", [&] { return terminal.isOn != before; }, 5);
  // Hold with 0 lets the button go, which may happen only after the flip, since the hold has to
  // last until then.
  play.bobo.Hold("Action", 0);
  play.bobo.WaitForControl(5);
}

}  // namespace

Event_HQ_Escape1& EscapeOne(Playthrough& play) { return play.world.Get<Event_HQ_Escape1>("/Events/Escape1"); }
Event_HQ_Escape2& EscapeTwo(Playthrough& play) { return play.world.Get<Event_HQ_Escape2>("/Events/Escape2"); }

// PassTheWatchingRoom ends at x 77 and PassTheDoorsRoom at x 141, each two short of these points,
// so the step that follows can run from either start.
Vec2 AtTheArchitectureDepartment() { return {79, 1.5f}; }
Vec2 AtTheMockupRoom() { return {143, 1.5f}; }

void OutOfTheCell(Playthrough& play) {
  Event_HQ_Escape1& escape = EscapeOne(play);
  play.bobo.WaitForControl(90);
  EXPECT_TRUE(escape.prison_Worm->canTalk()) << "the worm keeps reminding him of the camera";
  // The door's collider is checked before the kick and again after it. The second check alone
  // would also pass for a door that was never shut.
  EXPECT_TRUE(escape.collider_prisonDoor->enabled());
  play.bobo.Kick(Spot("/Events/Escape1/SecurityCamera/Head"));
  play.WaitUntil("the camera to break", [&] { return escape.destroyableCamera->isDestroyed; }, 5);
  play.bobo.WaitForControl(120);
  EXPECT_FALSE(escape.collider_prisonDoor->enabled()) << "the cell stands open";
  EXPECT_EQ(CurrentStoryIndex(), Story::escapeCell) << "nothing is saved before the player is out";
  play.bobo.WalkUntil(1, "the television room", [&] { return Inside(play, escape.trigger_afterPrison); }, 30);
  // The trigger only tells that he is in the room; a fixed x gives the next step the same start
  // each time.
  play.bobo.WalkTo(36);
}

void ThroughTheArchitectureDepartment(Playthrough& play) {
  Event_HQ_Escape1& escape = EscapeOne(play);
  play.bobo.WalkUntil(1, "the worm at the door", [&] { return Inside(play, escape.trigger_archDpt_start); }, 30);
  // Read before the wait for control, so the index has to have moved by the time he is inside the
  // trigger, not when the scene there ends.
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
  // This trigger belongs to Escape2, while the step began in Escape1: the walk hands over from one
  // event to the next.
  play.bobo.WalkUntil(
      1, "the cellmate before the lift", [&] { return Inside(play, EscapeTwo(play).trigger_afterMockup); }, 40);
  play.bobo.WaitForControl(30);
}

void DownToProduction(Playthrough& play) {
  Event_HQ_Escape2& escape = EscapeTwo(play);
  play.bobo.Interact(Spot("/elevator_start"));
  // The rooms above stand at about y 1.5 and the laboratory's level at about -38.5, so -30 is
  // passed only well into the ride.
  play.WaitUntil("the ride down", [&] { return play.bobo.position().y < -30; }, 15);
  play.bobo.WatchUntil("the laser tried on him", [&] { return CurrentStoryIndex() == Story::findLab; }, 90);
  EXPECT_TRUE(escape.robot_start->hasExploded) << "the beam found its own tester";
  // An open laser is one whose beam is on. This has to be checked before the call below, which
  // puts it out.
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

// The watched rooms.

namespace {

/// Holds the action button at a switch of a room until it flips.
void Flip(Playthrough& play, const std::string& path) {
  // Held by reference, so the condition reads the switch's present state at each poll. Comparing
  // it with the earlier value lets the same call turn a switch on or off.
  const BaseButton& button = play.world.Get<BaseButton>(path);
  const bool before = button.isOn;
  play.bobo.HoldAction(Spot(path), fmt::format("{} to flip", path), [&] { return button.isOn != before; });
  play.bobo.WaitForControl(30);
}

float X(Playthrough& play, std::string_view path) { return play.world.Find(path).transform().position().x; }

}  // namespace

void PassTheWatchingRoom(Playthrough& play) {
  play.bobo.WalkTo(Spot("/WatchingRoom/Start"));
  play.bobo.WaitForControl(30);
  play.Wait(0.5f);
  play.bobo.JumpTo(Spot("/WatchingRoom/Catwalk"));
  play.bobo.WalkTo(X(play, "/WatchingRoom/Catwalk") + 5);
  // It has just swept the floor and points up and away to the right.
  const Transform& lamp = play.world.Find("/WatchingRoom/Searchlight/Lamp").transform();
  play.WaitUntil("the searchlight to turn away", [&] {
    // std::fmod keeps the sign of its first argument, so 360 is added first to bring a negative
    // angle into range: -120 becomes 240, inside the window, and 240 becomes 600 and then 240
    // again.
    const float angle = std::fmod(lamp.euler().z + 360, 360.f);
    return angle > 235 && angle < 250;
  });
  play.bobo.WalkTo(77);
}

void PassTheDoorsRoom(Playthrough& play) {
  for (const char* terminal : {"Terminal1", "Terminal2", "Terminal3"})
    Flip(play, fmt::format("/DoorsRoom/{}", terminal));
  play.bobo.WalkTo(141);
}

void PassTheLasersRoom(Playthrough& play) {
  play.bobo.WaitForControl(30);
  Flip(play, "/LasersRoom/Terminal");
  // He stays rolled up until 1.5 past the post; unrolling sooner would raise him into the low
  // beam.
  play.bobo.RollTo(X(play, "/LasersRoom/LowBeamPost") + 1.5f);
  play.bobo.Unroll();
  Flip(play, "/LasersRoom/GuardTerminal");
  const MayorRobot& guard = play.world.Get<MayorRobot>("/LasersRoom/Guard");
  play.WaitUntil("the guard to walk into the beam", [&] { return guard.hasExploded; }, 30);
  // Flips the guard's terminal back to the state it had on entry, so it must wait until the guard
  // has exploded.
  Flip(play, "/LasersRoom/GuardTerminal");
  Flip(play, "/LasersRoom/Computer");
  play.bobo.WalkTo(93);
}

void PassTheVentsRoom(Playthrough& play) {
  // Builds the condition that ends a crawl: control is back and he is beyond a point one short of
  // the end, so for an end at x 50 anything over 49 will do. The returned lambda keeps only a view
  // of the path, which the string literals below outlive.
  const auto crawledPast = [&](std::string_view end) {
    return [&play, end] { return play.bobo.hasControl() && play.bobo.position().x > X(play, end) - 1; };
  };
  play.bobo.Interact(Spot("/VentsRoom/FirstVents/In"));
  play.WaitUntil("the crawl through the glass wall", crawledPast("/VentsRoom/GlassWall"));
  play.bobo.Interact(Spot("/VentsRoom/SecondVents/In"));
  play.WaitUntil("the crawl under the camera", crawledPast("/VentsRoom/SecondVents/Out"));
  // Half a unit short of BeforeTheLaboratory, so OverhearTheMayor starts alike after this room or
  // after a load.
  play.bobo.WalkTo(128);
}

// The laboratory and the warehouse.

Event_HQ_Escape3& EscapeThree(Playthrough& play) { return play.world.Get<Event_HQ_Escape3>("/Events/Escape3"); }
Event_HQ_Warehouse& TheWarehouse(Playthrough& play) {
  return play.world.Get<Event_HQ_Warehouse>("/Events/WarehouseEvent");
}

Vec2 BeforeTheLaboratory() { return {128.5f, -38.5f}; }
Vec2 InTheWarehouse() { return {8.5f, -78.5f}; }

void OverhearTheMayor(Playthrough& play) {
  Event_HQ_Escape3& lab = EscapeThree(play);
  play.bobo.WaitForControl(10);
  play.bobo.JumpTo(Spot(133, -35.5f));
  play.bobo.WalkUntil(1, "the walkway's end", [&] { return Inside(play, lab.trigger_mayorTalk); });
  // The mayor's object going inactive marks the end of the talk; control is awaited separately.
  play.bobo.WatchUntil("the mayor's talk", [&] { return !lab.mayor->object().active(); }, 120);
  play.bobo.WaitForControl(20);
}

void MeetTheCagedFriends(Playthrough& play) {
  Event_HQ_Escape3& lab = EscapeThree(play);
  play.bobo.WalkUntil(1, "the cages", [&] { return Inside(play, lab.trigger_cageHelp); });
  play.bobo.WatchUntil("Eli and the worm", [] { return CurrentStoryIndex() == Story::freeFriends; }, 60);
  play.bobo.WaitForControl(20);
}

void CutTheCagesDown(Playthrough& play) {
  Event_HQ_Escape3& lab = EscapeThree(play);
  HQ_Terminal& terminal = play.world.Get<HQ_Terminal>("/Events/Escape3/Cages/Switch");
  play.bobo.WalkTo(terminal.transform().position().x);
  play.bobo.WaitForControl(5);
  play.bobo.Hold("Action");
  // Waits for the terminal to be on, not for a change as Hack does, so it has to start off. Nor is
  // control awaited after the release: the cages are watched at once.
  play.WaitUntil("the terminal to flip", [&] { return terminal.isOn; }, 5);
  play.bobo.Hold("Action", 0);
  play.bobo.WatchUntil("the cages to fall and break", [&] { return !lab.cage1->object().active(); }, 10);
  // Back to the left, into the same trigger that MeetTheCagedFriends entered from the other side.
  play.bobo.WalkUntil(-1, "the friends", [&] { return Inside(play, lab.trigger_cageHelp); });
  play.bobo.WatchUntil("the long talk in the laboratory", [] { return CurrentStoryIndex() == Story::warehouse; }, 240);
  play.bobo.WaitForControl(20);
}

void RideDownToTheWarehouse(Playthrough& play) {
  play.bobo.Interact("/LabLift");
  // Lies between the laboratory at about -38.5 and the warehouse at -78.5, so it holds only late
  // in the ride.
  play.WaitUntil("the warehouse", [&] { return play.bobo.position().y < -70; }, 15);
  play.bobo.WaitForControl(15);
}

void MeetTheResistance(Playthrough& play) {
  Event_HQ_Warehouse& warehouse = TheWarehouse(play);
  play.bobo.WalkUntil(1, "the rebels", [&] { return Inside(play, warehouse.trigger_beforeBox); });
  // The story reaches its finale here, before the last lift; UpToTheRoof only changes the scene.
  play.bobo.WatchUntil(
      "the crate, the robots and the walk to the lift", [] { return CurrentStoryIndex() == Story::finale; }, 180);
  play.bobo.WaitForControl(20);
}

void UpToTheRoof(Playthrough& play) {
  play.bobo.Interact("/Events/WarehouseEvent/FinaleLift");
  play.WaitForScene("06_FINALE", 20);
}

// The stealth rooms are slotted in where the story steps leave off. PastTheMockup runs straight
// into DownToProduction, with no such room between them.
void EscapeTheHeadquarters(Playthrough& play) {
  OutOfTheCell(play);
  PassTheWatchingRoom(play);
  ThroughTheArchitectureDepartment(play);
  PassTheDoorsRoom(play);
  PastTheMockup(play);
  DownToProduction(play);
  PassTheLasersRoom(play);
  PassTheVentsRoom(play);
  OverhearTheMayor(play);
  MeetTheCagedFriends(play);
  CutTheCagesDown(play);
  RideDownToTheWarehouse(play);
  MeetTheResistance(play);
  UpToTheRoof(play);
}
