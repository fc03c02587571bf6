/*
 * Plays the lake chapter through from the train to the worms on the beach, and then again from
 * points in between. Each test builds its own Playthrough from a scene, a story index and
 * sometimes a start position, drives the player through play.bobo, and checks objects looked up by
 * their path. The long routes are made of the shared steps, which must run in story order because
 * each begins where the one before left the player. RideTheWormsToTheRobot stands between the two
 * unnamed namespaces and so has external linkage.
 */
#include <fmt/format.h>

#include "app/StartPoint.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "engine/physics/Body.h"
#include "events/lake/Event_Lake_BeforeMine.h"
#include "npcs/Villager.h"
#include "playthrough/LakeSteps.h"
#include "playthrough/StorySteps.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/Story.h"
#include "services/util/WorldBounds.h"
#include "support/DigPilot.h"
#include "support/Playthrough.h"
#include "world/House.h"

using namespace engine;

namespace {

constexpr const char* lake = "05_LAKE";

TEST(Lake, IsPlayedFromTheTrainThroughTheDigAndTheMineToTheWormsOnTheBeach) {
  Playthrough play("lake", {.scene = lake, .story = Story::reachLake});
  ToTheShore(play);
  TheLookoutAndTheDig(play);
  DownTheMine(play);
  ThroughTheMine(play);
  EXPECT_TRUE(play.world.Find("/WormsBeforeBoss").active()) << "the ride to the robot waits";
}

TEST(Lake, LoadedAtTheLookoutTheThreeWaitThereAndTalk) {
  Playthrough play("lake_lookout", {.scene = lake, .story = Story::lakeShore, .at = Vec2(90, 1.5f)});
  play.Wait(1);
  EXPECT_TRUE(LakeArrival(play).Villager_Wise->canTalk());
  play.bobo.TalkTo("/Events/Arrival/Wise");
  // Talking at the lookout leaves the story index alone, so the steps that follow begin from the
  // same index as in the full playthrough.
  EXPECT_EQ(CurrentStoryIndex(), Story::lakeShore);
  TheLookoutAndTheDig(play);
}

TEST(Lake, LoadedBeforeTheDigATalkWithAnyOfTheThreeStartsIt) {
  Playthrough play("lake_before_dig", {.scene = lake, .story = Story::digKey, .at = Vec2(120, 1.5f)});
  play.Wait(2);
  // Two seconds have passed without any input, long enough to show that loading at this index does
  // not start the dig by itself.
  EXPECT_FALSE(DigIsOn(play)) << "it waits for a talk";
  play.bobo.TalkTo("/Events/Arrival/Clumsy");
  play.bobo.WatchUntil("the dig", [&] { return DigIsOn(play); }, 10);
  DigToTheKey(play);
  play.bobo.WaitForControl(60);
  EXPECT_EQ(CurrentStoryIndex(), Story::enterMine);
}

TEST(Lake, AtTheCabinStepTheThreeComeToThePlayerWhereverHeIs) {
  Playthrough play("lake_gather", {.scene = lake, .story = Story::enterMine, .at = Vec2(186, 1.5f)});
  play.Wait(1);
  Event_Lake_BeforeMine& event = play.world.Get<Event_Lake_BeforeMine>("/Events/Arrival");
  // Gathers the three around the player's present position, so it has to run after he stands at x
  // 186.
  event.SpawnAroundBobo();  // the scene placed them before the start point moved the player here
  play.Step(2);
  const float rightEnd = event.spawnBounds->bounds.max.x;
  EXPECT_NEAR(event.Villager_Leader->bodyRb->position().x, rightEnd, 0.6f) << "kept on the path";
  EXPECT_NEAR(event.Villager_Wise->bodyRb->position().x, rightEnd, 0.6f);
  // The clumsy one's place is 3 to the left of the player, 186 - 3 = 183, which lies inside the
  // bounds. The places of the other two are cut off at the right edge, so both of them are
  // expected at the same x.
  EXPECT_NEAR(event.Villager_Clumsy->bodyRb->position().x, 183, 0.6f);

  // This test skips the dig that yields the key, so the key goes straight into the inventory
  // before the door is tried.
  InventoryManager::S->Object_Add(LoadAsset<Inventory_Object>("objects/cabin_key"), "LAKE_CabinKey");
  play.bobo.Interact("/Cabin/Door");
  // The cabin's room is in the same scene, far below the shore, so the player's height tells when
  // the door has taken him in.
  play.WaitUntil("the cabin's room", [&] { return play.bobo.position().y < -90; }, 8);
  play.bobo.WaitForControl(5);
  event.SpawnAroundBobo();
  play.Step(2);
  // With the player indoors the gathering goes by a fixed marker near the cabin instead of by his
  // position. A height above 0 rules out the room, which is below -90.
  EXPECT_NEAR(event.Villager_Wise->bodyRb->position().x, event.pos_nearCabin_wise->position().x, 0.6f);
  EXPECT_GT(event.Villager_Wise->bodyRb->position().y, 0) << "they wait outside its door";
}

TEST(Lake, TheTrainTakesThePlayerBackToTheBaseAndTheBasesTrainBringsHimBack) {
  Playthrough play("lake_train", {.scene = lake, .story = Story::lakeBoss});
  play.bobo.WaitForControl(10);
  // Both scenes have their train under the same path, so one lambda serves both ways. It waits
  // until a menu is counted as open, moves the choice one stop to the given side and submits it:
  // -1 leads to the base, 1 back to the lake.
  const auto ride = [&](int towards) {
    play.bobo.Interact("/Train/Usable");
    play.WaitUntil("the line map", [&] { return GameManager::OpenedMenu > 0; }, 3);
    play.Wait(0.5f);
    play.bobo.Tap("UI_Horizontal", static_cast<float>(towards));
    play.Wait(0.3f);
    play.bobo.Tap("UI_Submit");
  };
  ride(-1);
  play.WaitForScene("04_METRO", 20);
  // The arrival marker is named after the place the player comes from, so this also checks that
  // the scene was entered by train.
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromLake").transform().position().x, 1);
  play.bobo.WaitForControl(20);
  ride(1);
  play.WaitForScene(lake, 20);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromMetro").transform().position().x, 1);
}

TEST(Lake, UpTheCabinsLiftThePlayerComesOutInTheCabin) {
  Playthrough play("lake_from_mine", {.scene = "05_MINE", .story = Story::mineGate, .at = Vec2(-6, 1.5f)});
  play.bobo.WaitForControl(10);
  // The key stays held across the change of scene and is let go only once the lake is loaded;
  // otherwise he would go on walking left there.
  play.bobo.Hold("Horizontal", -1);
  play.WaitForScene(lake, 20);
  play.bobo.Hold("Horizontal", 0);
  // He must already count as inside the cabin on arrival, without having used its outer door.
  EXPECT_EQ(play.bobo.body().CurrentHouse, Ref(&play.world.Get<House>("/Cabin")));
  play.bobo.WaitForControl(5);
  play.bobo.Interact("/Cabin/Inside/Door");
  // Height alone would be met as soon as he is put outside; asking for control as well waits until
  // the door has finished with him.
  play.WaitUntil("the shore", [&] { return play.bobo.position().y > -1 && play.bobo.hasControl(); }, 8);
}

TEST(Lake, UpTheWormsShaftThePlayerComesOutOnTheBeachWhereTheWormsWait) {
  Playthrough play("lake_from_worm_town", {.scene = "05_MINE", .story = Story::lakeBoss, .at = Vec2(315, -28.5f)});
  play.bobo.WaitForControl(10);
  play.bobo.Hold("Horizontal", 1);
  play.WaitForScene(lake, 20);
  play.bobo.Hold("Horizontal", 0);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromShaft").transform().position().x, 1);
  EXPECT_TRUE(play.world.Find("/WormsBeforeBoss").active());
}

}  // namespace

// Picks answer 0, the yes, and follows the ride in two stages: the player's height shows that the
// raft carries him up, then the boss scene must load. The player has to be in the lake scene with
// the worms already waiting.
void RideTheWormsToTheRobot(Playthrough& play) {
  play.bobo.TalkTo("/WormsBeforeBoss/Worms", {0});
  play.WaitUntil("the raft to rise", [&] { return play.bobo.position().y > 3; }, 8);
  play.WaitForScene("05_BOSS", 20);
}

namespace {

TEST(Lake, TheWormsFerryThePlayerToTheRobotOnlyOnAYes) {
  Playthrough play("lake_worms", {.scene = lake, .story = Story::lakeBoss, .at = Vec2(186, 1.5f)});
  play.bobo.WaitForControl(10);
  play.bobo.TalkTo("/WormsBeforeBoss/Worms", {1});
  play.bobo.WaitForControl(5);
  // Leaves time for a ride that starts late to show itself before the scene's name is checked.
  play.Wait(2);
  EXPECT_EQ(Scenes::active().name(), lake) << "not yet: nothing happens";
  // The same worms are asked again, so this also shows that a no leaves the offer open.
  RideTheWormsToTheRobot(play);
}

// The beach's toys: the fountain's jet lifts the player to the coins above it, and the dry basin of the cascade, with
// a coin at its bottom, has a step to climb out by.
TEST(Lake, TheFountainLiftsThePlayerToItsCoinsAndTheBasinLetsHimOut) {
  Playthrough play("lake_beach", {.scene = lake, .story = Story::mineGate, .at = Vec2(178.5f, 1.5f)});
  play.bobo.WaitForControl(10);
  // The coins are counted against this starting credit, so the test does not depend on how many
  // the player begins with.
  const int before = CoinsManager::S->CurrentCredit;
  play.bobo.Kick("/FountainButton");
  play.bobo.WalkTo(181);
  play.WaitUntil("the jet's top", [&] { return play.bobo.position().y > 8; }, 10);
  play.bobo.Jump();
  play.bobo.WaitToLand();
  EXPECT_GE(CoinsManager::S->CurrentCredit, before + 1);

  // The same button that started the jet stops it, and the player sinks back down with it.
  play.bobo.Kick("/FountainButton");
  play.WaitUntil("the jet to go down", [&] { return play.bobo.position().y < 3; }, 10);
  play.bobo.WalkTo(168);
  play.bobo.WaitToLand();
  EXPECT_LT(play.bobo.position().y, -2) << "down in the dry basin";
  // The total still runs from the start of the test, so it includes what was picked up above the
  // jet.
  EXPECT_GE(CoinsManager::S->CurrentCredit, before + 2);
  // Climbs out in two jumps, first onto the step at -2.6 and from there to the rim at 0.
  play.bobo.JumpTo({173, -2.6f});
  play.bobo.JumpTo({176, 0});
}

// The parameter is a story index, and each value in the list at the end becomes a test of its own.
class LakeFromIndex : public testing::TestWithParam<int> {};

/// Loaded at any step from the arrival on, the lake is set up for it and can be walked along without a fault.
TEST_P(LakeFromIndex, IsSetUpForTheStoryAndCanBeWalkedAlong) {
  const int index = GetParam();
  Playthrough play(fmt::format("lake_{}", index), {.scene = lake, .story = index});
  play.Wait(2);
  const Event_Lake_BeforeMine& event = LakeArrival(play);
  // Each of these checks compares with a bool, so an object that shows too early fails as well as
  // one that is missing. At digKey itself the trophy must still be hidden.
  EXPECT_EQ(event.object_trophy->active(), index > Story::digKey);
  EXPECT_EQ(event.Villager_Leader->object().active(), index <= Story::enterMine);
  EXPECT_EQ(event.wrapper_wormsBeforeBoss->active(), index == Story::lakeBoss);
  EXPECT_EQ(play.world.Find("/FarRobot").active(), index <= Story::warehouse);
  // The picnic takes over exactly where the far robot ends: at warehouse the robot is there and
  // the picnic is not, and at any later index it is the other way round.
  EXPECT_EQ(play.world.Find("/Events/AfterEnd/Picnic").active(), index > Story::warehouse);
  if (index < Story::enterMine) {
    // The arrival takes him over on the way; he walks on regardless, and reads what is said.
    play.bobo.Nudge(1, 30);
    return;
  }
  // From enterMine on the walk goes almost to the right end of the shore and then all the way
  // back.
  play.bobo.WalkTo(188);
  play.bobo.WalkTo(20);
}

// The indices are listed by hand, so a new story step is covered here only once it is added.
INSTANTIATE_TEST_SUITE_P(Lake, LakeFromIndex,
                         testing::Values(Story::reachLake, Story::lakeShore, Story::digKey, Story::enterMine,
                                         Story::mineGate, Story::wormTown, Story::motherWorm, Story::helpErnie,
                                         Story::backToMother, Story::lakeBoss, Story::escapeCell, Story::warehouse,
                                         Story::finale));

}  // namespace
