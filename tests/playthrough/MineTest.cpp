/*
 * Plays the mine in 05_MINE from several story steps: the full crossing, the computer room's
 * keeper, a return trip alone, and loads in the middle of the story. Longer stretches are left to
 * shared step functions, which are run in the order of the route. The tests add checks on the
 * story index, the inventory and where Bobo, the lift and the leader end up.
 */
#include "areas/mine/Mine_Props.h"
#include "characters/Bobo.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "events/mine/Event_Mine_FindMotherWorm.h"
#include "events/mine/Mine_ComputerRoom.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "playthrough/LakeSteps.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/Collectible.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/Story.h"
#include "support/MenuPilot.h"
#include "support/Playthrough.h"
#include "world/platforms/RbFollowPath.h"
#include "world/switches/BaseButton.h"

TEST(Mine, IsCrossedFromTheCabinsLiftToTheWayOut) {
  Playthrough play("mine", {.scene = "05_MINE", .story = Story::enterMine});
  // Nothing is checked afterwards: the test is passed when the steps get through the mine without
  // a failure.
  ThroughTheMine(play);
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
  // The crate's slide differs from kick to kick, so up to eight are allowed and the loop ends as
  // soon as the plate is on. It can also end without success, hence the assertion after it.
  for (int kick = 0; kick < 8 && !plate.isOn; ++kick) {
    // The crate's place is read again before each kick because the last one moved it. Standing 1.6
    // to its left sends it right, towards the plate.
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
  // The way on to the lift is walked only after the barrel has gone off.
  play.bobo.WatchUntil("the barrel", [&] { return MineStory(play).barrel_beforeElevator->hasExploded; });
  play.bobo.WalkTo(105.5f);
  play.bobo.Kick("/Upper/LiftButton");
  play.WaitUntil("the ride", [&] { return MineStory(play).elevator->isDone; }, 30);
  // The ride can be done while Bobo is still in the air, so his height is read after he has
  // landed.
  play.bobo.WaitToLand();
  EXPECT_LT(play.bobo.position().y, -25);
  EXPECT_NEAR(MineStory(play).lr_elevatorL->points[1].y, -30, 0.1f) << "the ropes went down with it";
}

// What came after the last save is lost, the detonator included: it must lie in the computer room again.
TEST(Mine, AQuitInTheDetonatorRoomContinuesAtTheRopeLiftsFootAndTheDetonatorCanBeFetchedAgain) {
  Playthrough play("mine_quit", {.scene = "05_MINE", .story = Story::wormTown});
  ThroughTheDetonatorRoom(play);
  MenuPilot(play).QuitAndContinue("05_MINE");
  play.bobo.WaitForControl();
  EXPECT_EQ(CurrentStoryIndex(), Story::wormTown);
  EXPECT_NEAR(play.bobo.position().x, 104, 2) << "the party sets out again from the lift's foot";
  // The same steps succeed a second time only if the detonator taken before the quit is back in
  // its place.
  ThroughTheDetonatorRoom(play);
  PastTheGates(play);
  play.bobo.WatchUntil("the mother's talk", [] { return CurrentStoryIndex() == Story::motherWorm; }, 240);
}

// A load at the gate's step sets the mine up once: the rope lift then stays at its foot when the party gets there.
TEST(Mine, ContinuedAtTheFirstGateTheRideEndsAtTheLiftsFoot) {
  Playthrough play("mine_gate", {.scene = "05_MINE", .story = Story::mineGate});
  PastTheRockFall(play);
  DownTheRopeLift(play);
  // The ride is already over here. The pause gives a second set-up of the mine time to show itself
  // by moving the lift or the leader.
  play.Wait(2);
  EXPECT_NEAR(play.world.Find("/Upper/RopeLift/Platform").transform().position().y, -30, 0.1f);
  // The platform rests at -30 and the leader's body is expected about 1.4 above that.
  EXPECT_NEAR(MineStory(play).npc_leader->bodyTransform->position().y, -28.6f, 1) << "nobody is sent back up";
}
