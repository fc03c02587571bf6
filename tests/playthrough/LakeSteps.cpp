/*
 * Plays the lake's shore, the dig for the key and the mine, and comes back out at the lake. Each
 * step sends play.bobo to a place or an object, then waits until a gate, a barrel, a ride or the
 * story index shows that the scene has answered. The index runs through lakeShore, digKey,
 * enterMine, mineGate, wormTown, motherWorm, helpErnie, backToMother and lakeBoss, so the steps
 * have to be called in that order. The event objects are looked up anew at each use, not kept
 * between steps.
 */
#include "playthrough/LakeSteps.h"

#include <cmath>

#include "areas/mine/Mine_Props.h"
#include "areas/mine/Mine_Wagon.h"
#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "events/EventTrigger.h"
#include "events/lake/Event_Lake_BeforeMine.h"
#include "events/mine/Event_Mine_FindMotherWorm.h"
#include "minigames/dig/BopDug_Bobo.h"
#include "minigames/dig/BopDug_Manager.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/Story.h"
#include "support/DigPilot.h"
#include "support/Playthrough.h"
#include "world/platforms/RbFollowPath.h"

using namespace engine;

const Event_Lake_BeforeMine& LakeArrival(Playthrough& play) {
  return play.world.Get<Event_Lake_BeforeMine>("/Events/Arrival");
}

const Event_Mine_FindMotherWorm& MineStory(Playthrough& play) { return play.world.First<Event_Mine_FindMotherWorm>(); }

// The dig counts as running while its own player component is enabled.
bool DigIsOn(Playthrough& play) { return play.world.First<BopDug_Manager>().bobo->enabled(); }

void ToTheShore(Playthrough& play) {
  play.bobo.WaitForControl(30);
  play.bobo.WalkUntil(1, "the shore",
                      [&] { return LakeArrival(play).trigger_lake->IsInside(Ref<NPC>(&play.bobo.body())); });
  play.bobo.WaitForControl(60);
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeShore);
  EXPECT_FALSE(LakeArrival(play).Villager_Wise->canTalk()) << "their reminders are only for the way";
}

void TheLookoutAndTheDig(Playthrough& play) {
  play.bobo.WalkUntil(1, "the lookout",
                      [&] { return LakeArrival(play).trigger_robot->IsInside(Ref<NPC>(&play.bobo.body())); });
  // The dig starts by itself at the end of the scene, so its start is watched for; DigToTheKey may
  // take over only then.
  play.bobo.WatchUntil("the dig", [&] { return DigIsOn(play); }, 180);
  EXPECT_EQ(CurrentStoryIndex(), Story::digKey);
  DigToTheKey(play);
  play.bobo.WaitForControl(60);
  EXPECT_EQ(CurrentStoryIndex(), Story::enterMine);
  EXPECT_TRUE(InventoryManager::S->Object_CheckForTypePossession(LoadAsset<Inventory_Object>("objects/cabin_key")));
}

void DownTheMine(Playthrough& play) {
  play.bobo.Interact("/Cabin/Door");
  // The cabin's inside lies far below the shore in the same scene, so the depth tells that the
  // door has let him in.
  play.WaitUntil("the cabin's room", [&] { return play.bobo.position().y < -90; }, 5);
  play.bobo.WaitForControl(5);
  play.bobo.Kick("/Cabin/Inside/Elevator/Button");
  play.WaitForScene("05_MINE", 20);
  play.bobo.WatchUntil("the greeting at the lift's foot", [] { return CurrentStoryIndex() == Story::mineGate; }, 60);
  StepOut(play, 1);
}

void PastTheRockFall(Playthrough& play) {
  play.bobo.WaitForControl();
  EXPECT_EQ(CurrentStoryIndex(), Story::mineGate);
  play.bobo.WalkTo(27);
  // The fallen rocks' collider is what bars the way, so its being enabled marks the fall.
  play.bobo.WatchUntil("the rock fall", [&] { return MineStory(play).rockFall->collido->enabled(); });
  play.bobo.WaitForControl();
  play.bobo.Kick("/Upper/FirstGateLever");
  play.WaitUntil("the first gate", [&] { return MineStory(play).firstBlocker->isOpen; });
  play.bobo.Interact("/Upper/Skull/Knock");
  play.bobo.WaitForControl();
  EXPECT_TRUE(play.world.Get<Worm>("/Worms/SkullWorm/Body").shouldBeUp) << "the skull's maker pops up";
  play.bobo.WalkTo(66);
}

void DownTheRopeLift(Playthrough& play) {
  play.bobo.WalkTo(76);
  play.bobo.WaitForControl();
  play.bobo.Kick("/Upper/BarrelButton");
  play.bobo.WatchUntil("the barrel", [&] { return MineStory(play).barrel_beforeElevator->hasExploded; });
  play.bobo.WalkTo(105.5);
  play.bobo.WatchUntil("the ride", [&] { return MineStory(play).elevator->isDone; }, 60);
  play.bobo.WaitForControl();
  EXPECT_EQ(CurrentStoryIndex(), Story::wormTown);
  EXPECT_LT(play.bobo.position().y, -25);
}

void ThroughTheDetonatorRoom(Playthrough& play) {
  play.bobo.WalkTo(119);
  play.bobo.Interact("/Lower/WagonHere/Body/Use");
  // Lets the ride get under way, so that the two checks below look at the wagons while he is in
  // transit.
  play.Wait(0.5f);
  EXPECT_FALSE(play.world.Get<Mine_Wagon>("/Lower/WagonHere").am->isEnabled) << "no second rider mid-ride";
  EXPECT_FALSE(play.world.Get<Mine_Wagon>("/ComputerRoom/WagonThere").am->isEnabled);
  // Depth alone could be met while still riding, and control alone before the ride begins, so both
  // are asked for. The way back uses the same pair with y above -35.
  play.WaitUntil("the computer room", [&] { return play.bobo.position().y < -55 && play.bobo.hasControl(); });
  play.bobo.TalkTo("/ComputerRoom/Keeper/Body");
  play.bobo.WaitForControl();
  play.bobo.WalkTo(156);
  // Placing the detonator needs the item in hand, so possession is checked by the very object that
  // the detonator's own component names.
  const auto detonator = play.world.Get<Mine_MissingDetonator>("/Lower/Detonator").obj_detonator;
  play.bobo.WatchUntil("the detonator", [&] { return InventoryManager::S->Object_CheckForTypePossession(detonator); });
  play.bobo.Interact("/ComputerRoom/WagonThere/Body/Use");
  play.WaitUntil("the detonator room", [&] { return play.bobo.position().y > -35 && play.bobo.hasControl(); });
  play.bobo.Interact("/Lower/Detonator/Place");
  // The plunger hangs under the placed detonator, so placing comes before the kick.
  play.bobo.Kick("/Lower/Detonator/Placed/Plunger");
  play.bobo.WatchUntil("the second barrel", [&] { return MineStory(play).barrel_missingDetonator->hasExploded; });
}

void PastTheGates(Playthrough& play) {
  play.bobo.WalkTo(157);
  play.bobo.JumpTo("/Lower/BarrelGateLedge");
  play.bobo.Kick("/Lower/BarrelGateLever");
  play.WaitUntil("the barrel gate", [&] { return MineStory(play).button_blocker->isOn; });
  play.bobo.WalkTo(173);
  play.bobo.WalkTo(178.5);
  const auto& ring = play.world.Get<Mine_MechanicalPlatforms>("/Lower/Ring");
  // Both bounds matter: the platform must be low and also on the near side, left of 181.5. One at
  // y -29 and x 183 is low enough but still too far over.
  const auto low = [&] {
    return ring.platforms[0].rb->position().y < -28.5f && ring.platforms[0].rb->position().x < 181.5f;
  };
  play.WaitUntil("a platform at the bottom", low, 30);
  play.bobo.JumpTo("/Lower/Ring/One");
  // He rides until he is above -18.5, a little higher than the -19.2 that the next jump aims for.
  play.WaitUntil("the top of the ring", [&] { return play.bobo.position().y > -18.5f; }, 30);
  play.bobo.JumpTo({189, -19.2f});
  play.bobo.Kick("/Lower/LastLever");
  play.WaitUntil("the last gate", [&] { return MineStory(play).button_lastPuzzle->isOn; });
  play.bobo.WalkTo(194);
  play.bobo.WaitToLand();
  play.bobo.WalkTo(210);
}

void HelpErnie(Playthrough& play) {
  play.bobo.WatchUntil("the mother's talk", [] { return CurrentStoryIndex() == Story::motherWorm; }, 240);
  play.bobo.WaitForControl();
  play.bobo.WalkTo(273);
  play.bobo.WatchUntil("Ernie's request", [] { return CurrentStoryIndex() == Story::helpErnie; }, 60);
  play.bobo.WaitForControl();
  play.bobo.JumpTo({291, -30});
  play.bobo.Kick("/WormTown/ErnieLiftButton");
  // The reference to Ernie turns empty once he is gone, which ends the wait.
  play.bobo.WatchUntil("Ernie's way home", [&] { return !MineStory(play).ernie; }, 60);
  // Left to the mother for her thanks, then right again to 258 for the farewell; the index has to
  // move at each stop before he goes on.
  play.bobo.WalkTo(240);
  play.bobo.WatchUntil("the mother's thanks", [] { return CurrentStoryIndex() == Story::backToMother; }, 60);
  play.bobo.WaitForControl();
  play.bobo.WalkTo(258);
  play.bobo.WatchUntil("the farewell", [] { return CurrentStoryIndex() == Story::lakeBoss; }, 120);
  play.bobo.WaitForControl();
}

void OutByTheWormsShaft(Playthrough& play) {
  play.bobo.WalkTo(322);
  play.WaitForScene("05_LAKE");
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeBoss);
  StepOut(play, -1);
}

// Begins in the mine at Story::mineGate, as DownTheMine leaves it, and ends outside at the lake
// with the story at lakeBoss.
void ThroughTheMine(Playthrough& play) {
  PastTheRockFall(play);
  DownTheRopeLift(play);
  ThroughTheDetonatorRoom(play);
  PastTheGates(play);
  HelpErnie(play);
  OutByTheWormsShaft(play);
}

void StepOut(Playthrough& play, int side) {
  play.bobo.WaitForControl(10);
  // Measured once control is back, so that being moved by an arrival does not count as steps. The
  // distance is absolute and serves both sides: from x 50 with side -1 he stops just below 48,
  // with side 1 just above 52.
  const float from = play.bobo.position().x;
  play.bobo.WalkUntil(side, "a few steps", [&] { return std::abs(play.bobo.position().x - from) > 2; });
}
