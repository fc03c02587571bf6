/*
 * Takes the player through the headquarters' laboratory and warehouse, from the mayor's talk to
 * the lift for the roof. The steps walk into a trigger or use a switch or lift, then wait for a
 * sign in the world: a story index, an object gone inactive, a height or a new scene. Most end by
 * waiting for control, so that the next step can move him at once. They have to be called in story
 * order.
 */
#include "playthrough/HQLabSteps.h"

#include <gtest/gtest.h>

#include "app/StartPoint.h"
#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "events/EventTrigger.h"
#include "events/hq/Event_HQ_Escape3.h"
#include "events/hq/Event_HQ_Warehouse.h"
#include "npcs/Villager.h"
#include "progress/story/Story.h"
#include "support/Pilot.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

// The trigger is asked about the player's body as an NPC, which is the form its test takes.
bool Inside(Playthrough& play, const Ref<Bobolulu::Event::EventTrigger>& trigger) {
  return trigger->IsInside(Ref<NPC>(&play.bobo.body()));
}

}  // namespace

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
  // The mayor's object is switched off once his party has left, so that marks the end of the scene
  // better than any one line of the talk.
  play.bobo.WatchUntil("the mayor's talk", [&] { return !lab.mayor->object().active(); }, 120);
  play.bobo.WaitForControl(20);
}

void MeetTheCagedFriends(Playthrough& play) {
  Event_HQ_Escape3& lab = EscapeThree(play);
  play.bobo.WalkUntil(1, "the cages", [&] { return Inside(play, lab.trigger_cageHelp); });
  // The story index moves on with this talk, so reaching freeFriends means that it has been heard.
  play.bobo.WatchUntil("Eli and the worm", [] { return CurrentStoryIndex() == Story::freeFriends; }, 60);
  play.bobo.WaitForControl(20);
}

void CutTheCagesDown(Playthrough& play) {
  Event_HQ_Escape3& lab = EscapeThree(play);
  HQ_Terminal& terminal = play.world.Get<HQ_Terminal>("/Events/Escape3/Cages/Switch");
  play.bobo.WalkTo(terminal.transform().position().x);
  play.bobo.WaitForControl(5);
  // The terminal wants the button held, not tapped. It is released as soon as the switch reads on,
  // before the cages are watched.
  play.bobo.Hold("Action");
  play.WaitUntil("the terminal to flip", [&] { return terminal.isOn; }, 5);
  play.bobo.Hold("Action", 0);
  play.bobo.WatchUntil("the cages to fall and break", [&] { return !lab.cage1->object().active(); }, 10);
  // Back to the left, into the same trigger that began the friends' first talk; with the cages
  // down it leads to the long one.
  play.bobo.WalkUntil(-1, "the friends", [&] { return Inside(play, lab.trigger_cageHelp); });
  play.bobo.WatchUntil("the long talk in the laboratory", [] { return CurrentStoryIndex() == Story::warehouse; }, 240);
  play.bobo.WaitForControl(20);
}

void RideDownToTheWarehouse(Playthrough& play) {
  play.bobo.Interact("/LabLift");
  // The ride goes from about -38 down to about -78, so passing -70 means that the lift is nearly
  // at the bottom.
  play.WaitUntil("the warehouse", [&] { return play.bobo.position().y < -70; }, 15);
  play.bobo.WaitForControl(15);
}

void MeetTheResistance(Playthrough& play) {
  Event_HQ_Warehouse& warehouse = TheWarehouse(play);
  play.bobo.WalkUntil(1, "the rebels", [&] { return Inside(play, warehouse.trigger_beforeBox); });
  // The limit is generous because several scenes run on from one another here before the index
  // reaches finale.
  play.bobo.WatchUntil(
      "the crate, the robots and the walk to the lift", [] { return CurrentStoryIndex() == Story::finale; }, 180);
  play.bobo.WaitForControl(20);
}

void UpToTheRoof(Playthrough& play) {
  play.bobo.Interact("/Events/WarehouseEvent/FinaleLift");
  // The lift's ride ends in another scene, so references into this one must not be used
  // afterwards.
  play.WaitForScene("06_FINALE", 20);
}
