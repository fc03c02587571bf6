#include "areas/metro/UI_MetroSelection.h"
#include "engine/canvas/Box.h"
#include "engine/physics/Collider.h"
#include "playthrough/SecondChapterSteps.h"
#include "playthrough/StorySteps.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/PipeWalls.h"
#include "support/Playthrough.h"
#include "world/props/Lamp.h"

using namespace engine;

namespace {

struct Visit {
  const char* scene;
  int story;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene << '_' << visit.story; }

std::vector<Visit> EveryVisitOfTheSecondChapter() {
  std::vector<Visit> visits;
  for (const char* scene : {"04_METRO", "03_FOREST", "02_VILLAGE"}) {
    for (int story = Story::findBase; story <= Story::reachLake; ++story) visits.push_back({scene, story});
    visits.push_back({scene, MainStory_Manager::afterFinale});
  }
  return visits;
}

class SecondChapterScene : public testing::TestWithParam<Visit> {};

// Wherever the story stands, the scene sets itself up, plays what it has to play and leaves the player free to walk.
TEST_P(SecondChapterScene, LoadsAndPlaysWithoutAFault) {
  const Visit& visit = GetParam();
  Playthrough play(fmt::format("visit_{}_{}", visit.scene, visit.story), {.scene = visit.scene, .story = visit.story});
  play.bobo.WaitForControl(180);
  for (const float side : {1.0f, -1.0f}) {
    play.bobo.Hold("Horizontal", side);
    play.Wait(1.5f);
  }
  play.bobo.Hold("Horizontal", 0);
  play.Wait(2);
  EXPECT_FALSE(play.world.hasFaults());
}

INSTANTIATE_TEST_SUITE_P(ChapterTwo, SecondChapterScene, testing::ValuesIn(EveryVisitOfTheSecondChapter()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.scene, info.param.story); });

/// Out of the club and east along the road to the way down to the base.
void GoDownToTheBase(Playthrough& play) {
  play.bobo.Interact("/Club/Inside/Door");
  play.WaitUntil("the forest road", [&] { return play.bobo.position().y > -10; });
  play.bobo.WaitForControl();
  play.bobo.WalkTo(388);
  RideTheLift(play, "/MetroWay/Entrance", "04_METRO");
}

/// Three guards stop the stranger in the hall; the crew shows him round behind the base door.
void BeShownRoundTheBase(Playthrough& play) {
  play.bobo.WalkUntil(1, "the guards", [] { return CurrentStoryIndex() >= Story::visitBase; });
  play.bobo.WaitForControl();
  play.bobo.Interact("/Door_Hall");
  play.WaitUntil("the base behind its door", [&] { return play.bobo.position().x > BaseWallX(play); });
  play.bobo.WalkUntil(1, "the crew's visit", [] { return CurrentStoryIndex() >= Story::forestBoss; });
  play.bobo.WaitForControl();
}

/// The sawing robot's clearing: a kick at it opens its fight.
void TakeOnTheForestRobot(Playthrough& play) {
  play.bobo.Kick("/Clearing/Trunks/GiantRobot/Voice");
  play.bobo.ReadDialogue();
  play.WaitForScene("03_BOSS", 30);
}

float ArrivalX(Playthrough& play, const std::string& point) {
  return play.world.Find("/Arrivals/" + point).transform().position().x;
}

/// A player who lost wakes at the base's beds, and the frog beside them offers the way back.
void WakeAtTheBedsAndTakeTheFrog(Playthrough& play, std::string_view backTo) {
  play.WaitForScene("04_METRO", 30);
  play.bobo.WaitForControl();
  EXPECT_NEAR(play.bobo.position().x, ArrivalX(play, "Pos_BossRespawn"), 2);
  play.bobo.TalkTo("/MiniFrog", {0});
  play.WaitForScene(backTo, 30);
  play.bobo.WaitForControl();
  EXPECT_NEAR(play.bobo.position().x, ArrivalX(play, "FromFrog"), 2);
}

TEST(ChapterTwo, ALostForestFightEndsAtTheBedsAndTheFrogBeamsThePlayerBackToTheRobot) {
  Playthrough play("forest_boss_frog", {.scene = "03_BOSS", .story = Story::forestBoss});
  Fighter(play).StandStillUntilSawn();
  play.bobo.Tap("Dialogue");
  WakeAtTheBedsAndTakeTheFrog(play, "03_FOREST");
  EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  TakeOnTheForestRobot(play);
}

/// Back through the base door and up the forest's lift, west to the robot's clearing, and the fight won.
void BeatTheForestRobot(Playthrough& play) {
  play.bobo.Interact("/Door_InsideBase");
  play.WaitUntil("the hall", [&] { return play.bobo.position().x < BaseWallX(play); });
  play.bobo.WaitForControl();
  RideTheLift(play, "/ToForest", "03_FOREST");
  play.bobo.WalkTo(330);
  TakeOnTheForestRobot(play);
  Fighter(play).Fight();
  play.WaitForScene("04_METRO", 30);
}

/// The party for the forest's robot, and a newcomer from the valley.
void CelebrateTheForest(Playthrough& play) {
  WaitForStory(play, Story::seeWiseOne, 180);
  play.bobo.WaitForControl();
}

/// The giant robot waits in the storm; a kick wakes it, and the chase down the mountain is won at the zapper.
void WinTheChase(Playthrough& play) {
  play.bobo.WalkTo(368, 120);
  play.bobo.Kick("/GiantRobot/Colliders");
  play.bobo.ReadDialogue();
  play.WaitForScene("02_CHASE", 30);
  RunTheChase(play);
  WaitForStory(play, Story::mountainReport);
  play.WaitForScene("04_METRO", 30);
}

/// The party for the mountain, the bottle, the alarm and the dark: it ends by the electric room's door.
void CelebrateTheMountain(Playthrough& play) {
  WaitForStory(play, Story::restorePower, 240);
  play.bobo.WaitForControl();
}

/// The three walls of pipes, each lighting its lamp and opening the next room, and on to the platform.
void RestoreThePower(Playthrough& play) {
  for (const PipeWalls::Wall& wall : PipeWalls::All()) {
    play.bobo.WalkTo(wall.start);
    PipeWalls::Solve(play, wall);
    play.WaitUntil("the lamp", [&] { return play.world.Get<Lamp>(fmt::format("/lamp{}", wall.room)).isON; }, 10);
  }
  play.bobo.WalkTo(176);
  WaitForStory(play, Story::reachLake, 60);
  play.bobo.WaitForControl();
}

TEST(ChapterTwo, AChaseGivenUpEndsAtTheBedsAndTheFrogBeamsThePlayerBackToTheStorm) {
  Playthrough play("chase_frog", {.scene = "02_CHASE", .story = Story::mountainBoss});
  GetSwallowed(play);
  play.bobo.Hold("Action");
  play.bobo.Tap("Dialogue");
  play.bobo.Hold("Action", 0);
  WakeAtTheBedsAndTakeTheFrog(play, "02_VILLAGE");
  EXPECT_EQ(CurrentStoryIndex(), Story::mountainBoss);
  play.bobo.Kick("/GiantRobot/Colliders");
  play.bobo.ReadDialogue();
  play.WaitForScene("02_CHASE", 30);
}

}  // namespace

void PlayTheSecondChapterToTheTrain(Playthrough& play) {
  PlayTheForestToTheMetroCard(play);
  GoDownToTheBase(play);
  BeShownRoundTheBase(play);
  BeatTheForestRobot(play);
  CelebrateTheForest(play);
  GoUpToTheVillageWithTheWaterHat(play);
  WinTheChase(play);
  CelebrateTheMountain(play);
  RestoreThePower(play);
}

namespace {

TEST(ChapterTwo, IsPlayedFromTheForestToTheTrain) {
  Playthrough play("chapter_two", {.scene = "03_FOREST", .story = Story::reachForest});
  PlayTheSecondChapterToTheTrain(play);
  // The line map, backed out of once, and left open: the lake is the next chapter's.
  const auto mapIsShown = [&] { return play.world.Get<engine::Box>("/LineMap/Window").anchoredPosition().y > -1; };
  play.bobo.Interact("/Train/Usable");
  play.WaitUntil("the line map", mapIsShown, 3);
  play.Wait(0.5f);
  play.bobo.Tap("UI_Cancel");
  play.bobo.WaitForControl(3);
  EXPECT_FALSE(mapIsShown());
  play.bobo.Interact("/Train/Usable");
  play.WaitUntil("the line map again", mapIsShown, 3);
  play.bobo.Tap("UI_Horizontal", 1);
  play.Wait(1);
  EXPECT_EQ(play.world.Get<UI_MetroSelection>("/Train").CurrentlySelected, 1) << "the lake";
}

}  // namespace

namespace {

// Once the slab is broken and the story has left the mountain behind, the shaft stays open and its lift leads down.
TEST(ChapterTwo, TheVillagesLiftTakesThePlayerUpAndBackDown) {
  Playthrough play("village_lift_both_ways",
                   {.scene = "04_METRO", .story = Story::reachLake, .at = engine::Vec2(-4, 10.5f)});
  RideTheLift(play, "/ToVillage", "02_VILLAGE");
  ClimbOutOfTheShaft(play);
  play.bobo.WalkTo(80);
  play.bobo.Hold("Horizontal", 1);
  play.WaitUntil("a fall down the shaft", [&] { return play.bobo.position().y < -3; }, 5);
  play.bobo.Hold("Horizontal", 0);
  play.bobo.WaitToLand();
  RideTheLift(play, "/MetroLift", "04_METRO");
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromVillage").transform().position().x, 1);
}

TEST(ChapterTwo, UpFromTheBaseTheVillagesSlabBreaksFromBelowAndTheRungLeadsOut) {
  Playthrough play("village_from_the_base",
                   {.scene = "02_VILLAGE", .story = Story::backToMountain, .at = engine::Vec2(83.2f, -7.5f)});
  play.bobo.Kick("/MetroCover/Slab");
  play.WaitUntil(
      "the slab to break", [&] { return !play.world.Find("/MetroCover/Slab").Require<engine::Collider>().enabled(); },
      3);
  play.bobo.JumpTo("/MetroRung");
  play.bobo.JumpTo(engine::Vec2(79, 0));
  play.bobo.WaitToLand();
  EXPECT_GT(play.bobo.position().y, 0) << "out on the lane";
  EXPECT_FALSE(play.world.Get<engine::Collider>("/MetroCover/Planks").enabled()) << "the planks give way";
}

}  // namespace
