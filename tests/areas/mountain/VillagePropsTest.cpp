/*
 * Tests the village's props in two ways: a Playthrough in a workshop scene, where Bobo uses each
 * prop by hand, and a table of cases for the cover over the metro shaft in the real village scene.
 * The painting test carries one drawing from the easel to the scarecrow, and the robot test calls
 * its stages in order, waiting for each to end before the next. The cover's cases combine story,
 * saved wall and starting place, and look at both the planks and where Bobo ends up.
 */
#include "app/StartPoint.h"
#include "areas/mountain/CornEater.h"
#include "areas/mountain/MountainVillage_GiantRobot.h"
#include "areas/mountain/MountainVillage_Pottery.h"
#include "areas/mountain/MountainVillage_Props.h"
#include "areas/mountain/MountainVillage_Scarecrow.h"
#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "geometry/DrawingArea.h"
#include "minigames/paint/BoboPaint.h"
#include "progress/inventory/InventoryManager.h"
#include "support/Playthrough.h"
#include "world/breakables/DestroyableWall.h"

using namespace engine;
using Bobolulu::Drawing::DrawingArea;

namespace {

constexpr const char* props = "workshop/village_props";

TEST(VillageProps, ThePaintingEndsUpOnTheScarecrow) {
  Playthrough play("painting", {.scene = props, .story = 9});
  const DrawingArea& easel = play.world.Get<DrawingArea>("/Easel");
  play.bobo.Interact("/Easel");
  play.WaitUntil("the overlay", [] { return BoboPaint::S->isOpen(); });
  play.bobo.Tap("Dialogue");
  // The tap comes right after the overlay opens and must be ignored. The same tap closes it
  // further down, once some seconds have passed.
  EXPECT_TRUE(BoboPaint::S->isOpen()) << "it can't be closed at once";
  EXPECT_TRUE(easel.IsEmpty());

  play.bobo.Hold("Jump");
  play.bobo.Hold("Vertical");
  play.Wait(3);
  // Three seconds of holding up are more than the cursor needs, so it has stopped at the sheet's
  // edge and its position can be compared exactly.
  EXPECT_EQ(BoboPaint::S->cursorPosition, Vec2(75, 150));
  play.bobo.Hold("Vertical", 0);
  play.bobo.Hold("Jump", 0);
  // The pixel lies 30 below the cursor's final place, on the path it took with Jump held, and has
  // to be dark by now.
  EXPECT_LT(easel.Texture->GetPixel({75, 120}).r, 0.3f) << "up on the stick is up on the sheet";
  play.bobo.Tap("Dialogue");
  EXPECT_TRUE(easel.hasBeenOpenedOnce);
  EXPECT_EQ(GameManager::OpenedMenu, 0);

  const MountainVillage_Scarecrow& scarecrow = play.world.First<MountainVillage_Scarecrow>();
  InventoryManager::S->Object_Add(scarecrow.ScarecrowFace, "Face");
  play.bobo.Interact("/Scarecrow");
  play.Wait(1);
  EXPECT_TRUE(scarecrow.hasPlayerFace);
  // The scarecrow must take the face out of the inventory and not just copy it.
  EXPECT_FALSE(InventoryManager::S->Object_CheckForTypePossession(scarecrow.ScarecrowFace));
  EXPECT_FALSE(scarecrow.PlayerFace->Require<DrawingArea>().IsEmpty());
}

TEST(VillageProps, TheTelescopeAndTheTelevisionGiveControlBackAndAPotBreaksOnce) {
  Playthrough play("props", {.scene = props});
  MountainVillage_Pottery& pot = play.world.First<MountainVillage_Pottery>();
  int breaks = 0;
  pot.Event_OnPotteryDestroyed.Add([&] { ++breaks; });
  play.bobo.Kick("/Pottery");
  // A second explosion straight after the kick, with no kicker at all. The counter must stay at 1,
  // so the event is raised only for the first.
  pot.Explode(nullptr, {}, {});
  play.Wait(1);
  EXPECT_EQ(breaks, 1);
  for (const Ref<Body> shard : pot.parts_rb) EXPECT_LT(shard->position().x, -2.4f) << "it was kicked from the right";

  for (const char* prop : {"/Telescope", "/Television"}) {
    play.bobo.Interact(prop);
    play.Wait(2.5f);
    // After 2.5 s the prop must still hold the controls. This makes sure that the wait below sees
    // them come back and not that they were never taken.
    EXPECT_FALSE(play.bobo.hasControl());
    play.bobo.WaitForControl(30);
  }
}

TEST(GiantRobot, ArrivesLandsEatsCornAndWaitsToBeKicked) {
  Playthrough play("giant_robot", {.scene = props, .at = Vec2(46, 1.5f)});
  MountainVillage_GiantRobot& robot = play.world.First<MountainVillage_GiantRobot>();
  robot.Launch_Arrival();
  play.WaitUntil("its arrival", [&] { return robot.intro_hasArrived; });
  robot.Launch_Landing();
  play.WaitUntil("its landing", [&] { return robot.intro_hasLanded; });

  robot.Launch_Wander();
  const auto& cobs = robot.cornField_bottom->cornAnimation;
  const auto allResting = [&] { return std::ranges::all_of(cobs, [](auto cob) { return cob->isResting(); }); };
  // All cobs rest to begin with, so the test must first see one leave. Otherwise the wait for the
  // field to grow back would pass at once.
  play.WaitUntil("a cob to go", [&] { return !allResting(); });
  play.Wait(1.3f);
  play.WaitUntil("the field to grow back", allResting);
  for (const Ref<CornEater_Animation> cob : cobs)
    EXPECT_EQ(cob->transform_corn->position(), cob->transform_parent->position());

  robot.Launch_BossWaiting();
  play.bobo.Kick("/GiantRobot/Colliders");
  EXPECT_EQ(robot.km->kickedCount, 1);
}

/// Where the story and the wall stand when the village loads, and where Bobo is.
struct MetroCase {
  const char* name;
  int story;
  // Stored as a solved puzzle before the scene is entered for good, not broken during the test.
  bool wallBroken;
  bool inTheShaft;  ///< Else on the planks.
  // The expected result: whether the planks are there to be seen and to stand on.
  bool covered;
};

void PrintTo(const MetroCase& metro, std::ostream* out) { *out << metro.name; }

// On the planks the shaft opens only when the story has reached 30 and the wall is broken: 29 with
// a broken wall stays shut, and so does 30 with a whole one. Starting in the shaft opens it in
// both cases, even at 29 with the wall standing.
const MetroCase metroCases[] = {
    {"ShutAllThroughTheFirstChapter", 29, true, false, true}, {"OpenOnceTheWallIsBroken", 30, true, false, false},
    {"ShutWhileTheWallStands", 30, false, false, true},       {"OpenForWhoeverComesUpTheShaft", 30, false, true, false},
    {"NeverShutsAnybodyIn", 29, false, true, false},
};

class MetroCover : public testing::TestWithParam<MetroCase> {};

TEST_P(MetroCover, ShutsTheShaftUntilTheWayFromTheMetroIsOpen) {
  const MetroCase& metro = GetParam();
  const Vec2 onThePlanks(84, 1.5f), atTheFoot(84, -2.5f);
  const StartPoint start{.scene = "02_VILLAGE", .story = metro.story, .at = metro.inTheShaft ? atTheFoot : onThePlanks};
  TestWorld world;
  start.Enter(world.engine());
  if (metro.wallBroken) {
    // The wall's PuzzleID can only be read from a loaded scene, so the village is entered once to
    // get it, the flag is set and saved, and a second entry loads the scene with the wall already
    // broken. Without the save the second entry would have nothing to go by.
    DataManager::SetPuzzle(world.Get<MountainVillage_MetroEntrance>("/MetroCover").destroyableWall->PuzzleID, true);
    ASSERT_TRUE(SlotManager::S->Save({}));
    start.Enter(world.engine());
  }
  world.RunSeconds(1);

  EXPECT_EQ(world.Get<Collider>("/MetroCover/Planks").enabled(), metro.covered);
  EXPECT_EQ(world.Get<MeshRenderer>("/MetroCover/Planks").enabled(), metro.covered);
  EXPECT_EQ(world.Get<DestroyableWall>("/MetroCover/Slab").isDestroyed, metro.wallBroken);
  // Read after a second of falling or standing. On the planks he keeps the 1.5 he started at, and
  // over an open shaft he drops below 0.
  const float height = LevelSpecific::S->Bobo->bodyRb->position().y;
  if (metro.covered)
    EXPECT_NEAR(height, onThePlanks.y, 0.1f) << "the planks are flush with the lane";
  else
    EXPECT_LT(height, 0) << "down the shaft";
}

INSTANTIATE_TEST_SUITE_P(Village, MetroCover, testing::ValuesIn(metroCases), testing::PrintToStringParamName());

}  // namespace
