/*
 * Checks how the base in 04_METRO changes with the story: the party and its power cut, the return
 * from a lost chase, the electric room's walls, the service doors and the crew's places on later
 * visits. A StartPoint sets the story index and, where needed, the spot. Tests with a Playthrough
 * then act through Bobo's input, while those with a bare TestWorld run the scene and may set flags
 * by hand. What is read back is mostly the story index, doors, lamps, the train and which objects
 * are active.
 */
#include <gtest/gtest.h>

#include "areas/metro/Metro_ChampagneBottle.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/persistence/DataManager.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/pipes/PipePuzzle_Manager.h"
#include "npcs/MiniFrog.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/Story.h"
#include "support/PipeWalls.h"
#include "support/Playthrough.h"
#include "world/mechanisms/SwipeDoor.h"
#include "world/props/Lamp.h"

using namespace engine;

namespace {

// Path of the mission's root object; the tests append the child they want to it.
const std::string mission = "/Events/MissionMountain";

bool IsOpen(const Playthrough& play, int door) {
  return play.world.Get<SwipeDoor>(fmt::format("/SwipeDoor{}", door)).isOpen();
}
// Lamp n belongs to room n, which lies between door n and door n + 1. Solving wall 2 therefore
// lights lamp 2, shuts door 2 and opens door 3.
bool IsLit(const Playthrough& play, int lamp) { return play.world.Get<Lamp>(fmt::format("/lamp{}", lamp)).isON; }
const ActionModule& Train(const Playthrough& play) { return play.world.Get<ActionModule>("/Train/Usable"); }

TEST(MetroMountainMission, TheWiseOneGivesTheWaterHatOnTheWayToTheWorkshop) {
  Playthrough play("metro_water_hat", {.scene = "04_METRO", .story = Story::seeWiseOne, .at = Vec2(56, 1.5f)});
  play.bobo.WalkTo(69);
  play.bobo.WaitForControl(60);
  EXPECT_EQ(CurrentStoryIndex(), Story::backToMountain);
  EXPECT_TRUE(InventoryManager::S->Hat_AlreadyInInventory(LoadAsset<HatSO>("hats/watering_can")));
  EXPECT_TRUE(play.world.Get<Villager>("/NPC_Wise").canTalk());
  // The walk back shows that the controls stay with the player once the hat has been given.
  play.bobo.WalkTo(58);
}

// Whatever a player does at the party, it ends by itself and hands the controls back at the electric room's door.
TEST(MetroMountainMission, ThePartyEndsInTheDarkByTheElectricRoom) {
  Playthrough play("metro_power_cut", {.scene = "04_METRO", .story = Story::mountainReport});
  // The test plays no step of the party itself. It waits for the controls, with a long limit
  // because the whole sequence up to the power cut runs in this one call.
  play.bobo.WaitForControl(240);

  EXPECT_EQ(CurrentStoryIndex(), Story::restorePower);
  EXPECT_TRUE(play.world.Get<Metro_ChampagneBottle>(mission + "/Stools_Celebration/Champagne").isDone);
  EXPECT_FALSE(play.world.Find(mission + "/Wrapper_Cache").active());
  EXPECT_TRUE(play.world.Find(mission + "/Wrapper_Debris").active());
  EXPECT_TRUE(play.world.Find(mission + "/Wrapper_Debris/Blackout").active());
  // The alarm must be over by the time the player can move: no glow left on its lamp and no long
  // shake left on the camera.
  EXPECT_FALSE(play.world.Get<MeshRenderer>(mission + "/AlertLights/Lamp1/Glow").enabled());
  EXPECT_FALSE(LevelSpecific::S->BoboCam->isLongShaking);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/SwipeDoor1").transform().position().x, 12);
  play.bobo.WalkTo(104);
}

// The index that the chase leaves in the slot, 26 or 27, decides nothing: the way back does.
TEST(MetroMountainMission, BackFromALostChaseThePlayerWakesByTheBedsAndMayTakeTheFrog) {
  for (const int index : {Story::backToMountain, Story::mountainBoss}) {
    SCOPED_TRACE(index);
    TestWorld world;
    // The chase is entered first so that the slot holds its story index and the lost attempt. The
    // second StartPoint names no story, so the index has to come through from the slot, as the
    // last check of the loop confirms.
    StartPoint{.scene = "02_CHASE", .story = index}.Enter(world.engine());
    DataManager::Set("MountainBoss_Attempts", 1);
    DataManager::Save();
    // The scenes are entered directly here, so the scene the player comes from is set by hand. It
    // has to be in place before the base loads.
    GameManager::LastRuntimePlayedScene = "02_CHASE";
    StartPoint{.scene = "04_METRO"}.Enter(world.engine());

    const auto& bobo = *LevelSpecific::S->Bobo;
    EXPECT_NEAR(bobo.transform().position().x, world.Find("/Arrivals/Pos_BossRespawn").transform().position().x, 2);
    ASSERT_TRUE(world.RunUntil(
        [&] {
          // The condition also acts: it taps through the dialogue at every poll, until the talk
          // about the failed chase has been counted once.
          world.Tap("Dialogue");
          return LevelSpecific::S->GetDialOccurrenceCount("mountainBossFailed") == 1;
        },
        20));
    ASSERT_TRUE(world.RunUntil([&] { return bobo.behaviourState == NPC::behaviourEnum::PlayerInput; }, 20));
    EXPECT_TRUE(world.Find("/MiniFrog").active());
    EXPECT_EQ(world.Get<MiniFrog>("/MiniFrog").Scene_ToTeleport->SceneName, "02_VILLAGE");
    EXPECT_EQ(CurrentStoryIndex(), index);
    // This is static and outlives the world. Left set, it would make later tests in the same
    // process look like a return from the chase.
    GameManager::LastRuntimePlayedScene.clear();
  }
}

TEST(MetroMountainMission, TheFrogStaysHiddenWhileNoChaseIsLost) {
  TestWorld world;
  StartPoint{.scene = "04_METRO", .story = Story::backToMountain}.Enter(world.engine());
  // Gives the scene time to bring out the frog or start the talk, so that finding neither means
  // something. The story index is one that the test above uses too; the lost attempt makes the
  // difference.
  world.RunSeconds(1);
  EXPECT_FALSE(world.Find("/MiniFrog").active());
  EXPECT_EQ(LevelSpecific::S->GetDialOccurrenceCount("mountainBossFailed"), 0);
}

// The electric room, from the load after the power cut to the crew by the train, played by input alone.
TEST(MetroElectricPuzzle, EachWallLightsItsLampAndOpensTheNextDoor) {
  Playthrough play("metro_electric_room", {.scene = "04_METRO", .story = Story::restorePower, .at = Vec2(99, 1.5f)});
  EXPECT_TRUE(IsOpen(play, 1));
  for (const PipeWalls::Wall& wall : PipeWalls::All()) {
    SCOPED_TRACE(wall.name);
    play.bobo.WalkTo(wall.start);
    PipeWalls::Solve(play, wall);
    play.WaitUntil("the lamp", [&] { return IsLit(play, wall.room); }, 10);
    EXPECT_FALSE(IsOpen(play, wall.room)) << "the door behind closes";
    EXPECT_TRUE(IsOpen(play, wall.room + 1));
  }
  // Solving the walls is not enough to open the train. That comes with the scene further along,
  // which the walk to 176 leads into.
  EXPECT_FALSE(Train(play).isEnabled);

  play.bobo.WalkTo(176);
  play.bobo.WaitForControl(60);
  EXPECT_EQ(CurrentStoryIndex(), Story::reachLake);
  EXPECT_FALSE(play.world.Find(mission + "/Wrapper_Debris/Blackout").active()) << "the power is back";
  EXPECT_TRUE(Train(play).isEnabled);
  EXPECT_NEAR(play.world.Find("/NPC_Goofy").transform().position().x,
              play.world.Find("/Pos_Metro3").transform().position().x, 1.5f);
  EXPECT_NEAR(play.world.Find("/NPC_FromValley").transform().position().x,
              play.world.Find("/Events/ElectricPuzzle/Pos_MountainVillager").transform().position().x, 1.5f);
  play.bobo.TalkTo("/NPC_Leader");
}

// The event reads the walls in order: a later one solved first waits for the one before.
TEST(MetroElectricPuzzle, AWallSolvedOutOfOrderWaitsForTheOneBefore) {
  TestWorld world;
  StartPoint{.scene = "04_METRO", .story = Story::restorePower}.Enter(world.engine());
  // Lets the event get going before any wall counts as solved. The flag is then set by hand, which
  // spares this test the playing of the pipes.
  world.RunSeconds(0.5f);
  world.Get<PipePuzzle_Manager>("/PuzzleManager2").isSolved = true;
  world.RunSeconds(1);
  EXPECT_FALSE(world.Get<Lamp>("/lamp2").isON);
  EXPECT_FALSE(world.Get<SwipeDoor>("/SwipeDoor3").isOpen());

  // With wall 1 solved, the event catches up on both within the second. Door 2 opens for wall 1
  // and is shut again for wall 2, so at the end door 3 is the open one.
  world.Get<PipePuzzle_Manager>("/PuzzleManager1").isSolved = true;
  world.RunSeconds(1);
  EXPECT_TRUE(world.Get<Lamp>("/lamp1").isON);
  EXPECT_TRUE(world.Get<Lamp>("/lamp2").isON);
  EXPECT_FALSE(world.Get<SwipeDoor>("/SwipeDoor2").isOpen());
  EXPECT_TRUE(world.Get<SwipeDoor>("/SwipeDoor3").isOpen());
}

// Off the train from the lake the rooms' doors are shut for good: the staff's door leads round them into the base and
// up to the lifts, and back to the train.
TEST(MetroElectricPuzzle, AfterThePowerTheServiceDoorJoinsTheBaseAndTheTrain) {
  Playthrough play("metro_service_door", {.scene = "04_METRO", .story = Story::lakeShore, .at = Vec2(203, 1.5f)});
  play.bobo.Interact("/ServiceDoor_Platform/Usable");
  // The places are told apart by x: the platform lies beyond 172, the briefing room between 44 and
  // 100, and the hall below 44. Each wait sees the player cross one of these bounds, and control
  // must be back before the next door is used.
  play.WaitUntil("the way into the base", [&] { return play.bobo.position().x < 100; }, 10);
  play.bobo.WaitForControl(10);
  play.bobo.Interact("/Door_InsideBase/Usable");
  play.WaitUntil("the hall", [&] { return play.bobo.position().x < 44; }, 10);
  play.bobo.WaitForControl(10);
  play.bobo.WalkTo(-4);
  EXPECT_GT(play.bobo.position().y, 8) << "up on the lifts' landing";

  play.bobo.Interact("/Door_Hall/Usable");
  play.WaitUntil("the briefing room", [&] { return play.bobo.position().x > 44; }, 30);
  play.bobo.WaitForControl(10);
  play.bobo.Interact("/ServiceDoor_Base/Usable");
  play.WaitUntil("the way onto the platform", [&] { return play.bobo.position().x > 172; }, 10);
  play.bobo.WaitForControl(10);
  // Both doors are still shut after the round trip, so the way back to the train did not lead
  // through the rooms.
  EXPECT_FALSE(IsOpen(play, 2));
  EXPECT_FALSE(IsOpen(play, 3));
  play.bobo.Interact("/Train/Usable");
}

// What the base should look like at one story index. A null leaderLine means that the leader's
// talk is not checked, as on the visits where he is away.
struct Visit {
  int index;
  bool leaderAndWise, goofy, valleyVillager, trainOpen, dark;
  const char* leaderLine;
};

class MetroLaterVisits : public testing::TestWithParam<Visit> {};

// After the power cut the base keeps its debris; the crew leaves with the train and the leader and the wise one come
// back after the end of the story.
TEST_P(MetroLaterVisits, PlaceTheCrewForTheStory) {
  const Visit& visit = GetParam();
  TestWorld world;
  StartPoint{.scene = "04_METRO", .story = visit.index}.Enter(world.engine());
  world.RunSeconds(0.5f);
  EXPECT_FALSE(world.Find(mission + "/Wrapper_Cache").active());
  EXPECT_TRUE(world.Find(mission + "/Wrapper_Debris").active());
  EXPECT_EQ(world.Find("/NPC_Leader").active(), visit.leaderAndWise);
  EXPECT_EQ(world.Find("/NPC_Wise").active(), visit.leaderAndWise);
  EXPECT_EQ(world.Find("/NPC_Goofy").active(), visit.goofy);
  EXPECT_EQ(world.Find("/NPC_FromValley").active(), visit.valleyVillager);
  // His place matters only on visits where he is there; on the others just his absence is checked.
  if (visit.valleyVillager) {
    EXPECT_NEAR(world.Find("/NPC_FromValley").transform().position().x,
                world.Find("/Events/ElectricPuzzle/Pos_MountainVillager").transform().position().x, 1.5f)
        << "by the train";
  }
  EXPECT_EQ(world.Get<ActionModule>("/Train/Usable").isEnabled, visit.trainOpen);
  EXPECT_EQ(world.Find(mission + "/Wrapper_Debris/Blackout").active(), visit.dark) << "dark until the power is back";
  EXPECT_TRUE(world.Get<SwipeDoor>("/SwipeDoor1").isOpen());
  EXPECT_FALSE(world.Get<SwipeDoor>("/SwipeDoor2").isOpen());
  if (visit.leaderLine) {
    const auto& leader = world.Get<Villager>("/NPC_Leader");
    EXPECT_TRUE(leader.canTalk());
    // Stops the test unless there is exactly one segment, because front() on an empty list is
    // undefined.
    ASSERT_EQ(leader.dialogueModule->segmentList.size(), 1u);
    EXPECT_EQ(leader.dialogueModule->segmentList.front().ID, visit.leaderLine);
  }
}

// Reading two rows: at restorePower the crew is there, the train is shut and the base is dark; at
// free the leader and the wise one are back, the other two are gone and the train is open.
INSTANTIATE_TEST_SUITE_P(Metro, MetroLaterVisits,
                         testing::Values(Visit{Story::restorePower, true, true, true, false, true, "electricReminder2"},
                                         Visit{Story::reachLake, true, true, true, true, false, "beforeMetro1"},
                                         Visit{Story::lakeShore, false, false, true, true, false, nullptr},
                                         Visit{Story::finale, false, false, true, true, false, nullptr},
                                         Visit{Story::free, true, false, false, true, false, "afterEnd1"}),
                         [](const testing::TestParamInfo<Visit>& info) {
                           // Names each test after its story step. GoogleTest wants these names
                           // unique and made of letters, digits and underscores.
                           return std::string(Story::Name(info.param.index));
                         });

}  // namespace
