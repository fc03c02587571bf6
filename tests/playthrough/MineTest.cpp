#include "areas/mine/Mine_Props.h"
#include "areas/mine/Mine_Wagon.h"
#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "events/mine/Event_Mine_FindMotherWorm.h"
#include "events/mine/Mine_ComputerRoom.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/Collectible.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/MenuPilot.h"
#include "support/Playthrough.h"
#include "world/platforms/RbFollowPath.h"
#include "world/switches/BaseButton.h"

namespace {

int StoryIndex() { return MainStory_Manager::S->CurrentSegment(); }

const Event_Mine_FindMotherWorm& Event(Playthrough& play) { return play.world.First<Event_Mine_FindMotherWorm>(); }

/// The warning at the foot of the cabin's lift, the rock fall behind the party and the first gate.
void PastTheRockFall(Playthrough& play) {
  play.bobo.WaitForControl();
  EXPECT_EQ(StoryIndex(), Story::mineGate);
  play.bobo.WalkTo(27);
  play.bobo.WatchUntil("the rock fall", [&] { return Event(play).rockFall->collido->enabled(); });
  play.bobo.WaitForControl();
  play.bobo.Kick("/Upper/FirstGateLever");
  play.WaitUntil("the first gate", [&] { return Event(play).firstBlocker->isOpen; });
  play.bobo.Interact("/Upper/Skull/Knock");
  play.bobo.WaitForControl();
  EXPECT_TRUE(play.world.Get<Worm>("/Worms/SkullWorm/Body").shouldBeUp) << "the skull's maker pops up";
  play.bobo.WalkTo(66);
}

/// The destroyed town's worm, its barrel and the ride down the rope lift.
void DownTheRopeLift(Playthrough& play) {
  play.bobo.WalkTo(76);
  play.bobo.WaitForControl();
  play.bobo.Kick("/Upper/BarrelButton");
  play.bobo.WatchUntil("the barrel", [&] { return Event(play).barrel_beforeElevator->hasExploded; });
  play.bobo.WalkTo(105.5);
  play.bobo.WatchUntil("the ride", [&] { return Event(play).elevator->isDone; }, 60);
  play.bobo.WaitForControl();
  EXPECT_EQ(StoryIndex(), Story::wormTown);
  EXPECT_LT(play.bobo.position().y, -25);
}

/// The wagon to the computer room and back, with the detonator that the barrel below lacks.
void ThroughTheDetonatorRoom(Playthrough& play) {
  play.bobo.WalkTo(119);
  play.bobo.Interact("/Lower/WagonHere/Body/Use");
  play.Wait(0.5f);
  EXPECT_FALSE(play.world.Get<Mine_Wagon>("/Lower/WagonHere").am->isEnabled) << "no second rider mid-ride";
  EXPECT_FALSE(play.world.Get<Mine_Wagon>("/ComputerRoom/WagonThere").am->isEnabled);
  play.WaitUntil("the computer room", [&] { return play.bobo.position().y < -55 && play.bobo.hasControl(); });
  play.bobo.TalkTo("/ComputerRoom/Keeper/Body");
  play.bobo.WaitForControl();
  play.bobo.WalkTo(156);
  const auto detonator = play.world.Get<Mine_MissingDetonator>("/Lower/Detonator").obj_detonator;
  play.bobo.WatchUntil("the detonator", [&] { return InventoryManager::S->Object_CheckForTypePossession(detonator); });
  play.bobo.Interact("/ComputerRoom/WagonThere/Body/Use");
  play.WaitUntil("the detonator room", [&] { return play.bobo.position().y > -35 && play.bobo.hasControl(); });
  play.bobo.Interact("/Lower/Detonator/Place");
  play.bobo.Kick("/Lower/Detonator/Placed/Plunger");
  play.bobo.WatchUntil("the second barrel", [&] { return Event(play).barrel_missingDetonator->hasExploded; });
}

/// The lever on its ledge that lifts the barrel gate, and the ring of platforms up to the last lever.
void PastTheGates(Playthrough& play) {
  play.bobo.WalkTo(157);
  play.bobo.JumpTo("/Lower/BarrelGateLedge");
  play.bobo.Kick("/Lower/BarrelGateLever");
  play.WaitUntil("the barrel gate", [&] { return Event(play).button_blocker->isOn; });
  play.bobo.WalkTo(173);
  play.bobo.WalkTo(178.5);
  const auto& ring = play.world.Get<Mine_MechanicalPlatforms>("/Lower/Ring");
  const auto low = [&] {
    return ring.platforms[0].rb->position().y < -28.5f && ring.platforms[0].rb->position().x < 181.5f;
  };
  play.WaitUntil("a platform at the bottom", low, 30);
  play.bobo.JumpTo("/Lower/Ring/One");
  play.WaitUntil("the top of the ring", [&] { return play.bobo.position().y > -18.5f; }, 30);
  play.bobo.JumpTo({189, -19.2f});
  play.bobo.Kick("/Lower/LastLever");
  play.WaitUntil("the last gate", [&] { return Event(play).button_lastPuzzle->isOn; });
  play.bobo.WalkTo(194);
  play.bobo.WaitToLand();
  play.bobo.WalkTo(210);
}

/// The mother rises; Ernie calls from his pit, rides his lift up and goes home; the three say goodbye.
void HelpErnie(Playthrough& play) {
  play.bobo.WatchUntil("the mother's talk", [] { return StoryIndex() == Story::motherWorm; }, 240);
  play.bobo.WaitForControl();
  play.bobo.WalkTo(273);
  play.bobo.WatchUntil("Ernie's request", [] { return StoryIndex() == Story::helpErnie; }, 60);
  play.bobo.WaitForControl();
  play.bobo.JumpTo({291, -30});
  play.bobo.Kick("/WormTown/ErnieLiftButton");
  play.bobo.WatchUntil("Ernie's way home", [&] { return !Event(play).ernie; }, 60);
  play.bobo.WalkTo(240);
  play.bobo.WatchUntil("the mother's thanks", [] { return StoryIndex() == Story::backToMother; }, 60);
  play.bobo.WaitForControl();
  play.bobo.WalkTo(258);
  play.bobo.WatchUntil("the farewell", [] { return StoryIndex() == Story::lakeBoss; }, 120);
  play.bobo.WaitForControl();
}

}  // namespace

TEST(Mine, IsCrossedFromTheCabinsLiftToTheWayOut) {
  Playthrough play("mine", {.scene = "05_MINE", .story = Story::enterMine});
  PastTheRockFall(play);
  DownTheRopeLift(play);
  ThroughTheDetonatorRoom(play);
  PastTheGates(play);
  HelpErnie(play);
  play.bobo.WalkTo(322);
  play.WaitForScene("05_LAKE");
  EXPECT_EQ(StoryIndex(), Story::lakeBoss);
}

TEST(Mine, TheComputerRoomsWormGivesOneCartridgeAndACrateOpensHisCubby) {
  Playthrough play("mine_computer_room",
                   {.scene = "05_MINE", .story = Story::motherWorm, .at = engine::Vec2(150, -60.5f)});
  const auto& room = play.world.First<Mine_ComputerRoom>();
  play.bobo.TalkTo("/ComputerRoom/Keeper/Body");
  play.bobo.WaitForControl();
  EXPECT_TRUE(InventoryManager::S->Object_CheckForTypePossession(room.obj_cartridge, 1));
  play.bobo.TalkTo("/ComputerRoom/Keeper/Body");
  play.bobo.WaitForControl();
  EXPECT_FALSE(InventoryManager::S->Object_CheckForTypePossession(room.obj_cartridge, 2)) << "only one, however often";
  EXPECT_TRUE(room.worm->dialogueModule->customSequenceDial == nullptr);

  // The crate, kicked onto the plate, sinks the stone in front of the keeper's cubby.
  const auto& plate = play.world.Get<BaseButton>("/ComputerRoom/Plate");
  for (int kick = 0; kick < 8 && !plate.isOn; ++kick) {
    play.bobo.WalkTo(play.world.Find("/ComputerRoom/Crate").transform().position().x - 1.6f);
    play.bobo.Kick("/ComputerRoom/Crate");
    play.Wait(1.5f);
  }
  ASSERT_TRUE(plate.isOn);
  play.bobo.WalkTo(178.5f);
  const auto& coin = play.world.Get<Collectible>("/Treasure/InTheKeepersCubby");
  play.WaitUntil("the cubby's coin", [&] { return coin.Collected; }, 3);
}

TEST(Mine, APlayerBackFromTheShoreRidesTheRopeLiftDownAlone) {
  Playthrough play("mine_return", {.scene = "05_MINE", .story = Story::helpErnie, .at = engine::Vec2(17, 1.5f)});
  play.bobo.Kick("/Upper/FirstGateLever");
  play.bobo.Kick("/Upper/BarrelButton");
  play.bobo.WatchUntil("the barrel", [&] { return Event(play).barrel_beforeElevator->hasExploded; });
  play.bobo.WalkTo(105.5f);
  play.bobo.Kick("/Upper/LiftButton");
  play.WaitUntil("the ride", [&] { return Event(play).elevator->isDone; }, 30);
  play.bobo.WaitToLand();
  EXPECT_LT(play.bobo.position().y, -25);
  EXPECT_NEAR(Event(play).lr_elevatorL->points[1].y, -30, 0.1f) << "the ropes went down with it";
}

// What came after the last save is lost, the detonator included: it must lie in the computer room again.
TEST(Mine, AQuitInTheDetonatorRoomContinuesAtTheRopeLiftsFootAndTheDetonatorCanBeFetchedAgain) {
  Playthrough play("mine_quit", {.scene = "05_MINE", .story = Story::wormTown});
  ThroughTheDetonatorRoom(play);
  MenuPilot menu(play);
  menu.Pause();
  menu.Press("Title");
  menu.Answer(true);
  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("Continue");
  play.WaitForScene("05_MINE");
  play.bobo.WaitForControl();
  EXPECT_EQ(StoryIndex(), Story::wormTown);
  EXPECT_NEAR(play.bobo.position().x, 104, 2) << "the party sets out again from the lift's foot";
  ThroughTheDetonatorRoom(play);
  PastTheGates(play);
  play.bobo.WatchUntil("the mother's talk", [] { return StoryIndex() == Story::motherWorm; }, 240);
}

// A load at the gate's step sets the mine up once: the rope lift then stays at its foot when the party gets there.
TEST(Mine, ContinuedAtTheFirstGateTheRideEndsAtTheLiftsFoot) {
  Playthrough play("mine_gate", {.scene = "05_MINE", .story = Story::mineGate});
  PastTheRockFall(play);
  DownTheRopeLift(play);
  play.Wait(2);
  EXPECT_NEAR(play.world.Find("/Upper/RopeLift/Platform").transform().position().y, -30, 0.1f);
  EXPECT_NEAR(Event(play).npc_leader->bodyTransform->position().y, -28.6f, 1) << "nobody is sent back up";
}
