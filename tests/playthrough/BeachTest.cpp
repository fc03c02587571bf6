#include <fmt/format.h>

#include "areas/metro/UI_MetroSelection.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

constexpr const char* beach = "07_BEACH";

/// Opens the line map of the train beside the player, steps along the line and goes.
void Ride(Playthrough& play, int steps) {
  play.bobo.Interact("/Train/Usable");
  play.WaitUntil("the line map", [&] { return GameManager::OpenedMenu > 0; }, 3);
  play.Wait(0.5f);
  for (int step = 0; step < std::abs(steps); ++step) {
    play.bobo.Tap("UI_Horizontal", steps > 0 ? 1.f : -1.f);
    play.Wait(0.3f);
  }
  play.bobo.Tap("UI_Submit");
}

float ArrivalX(Playthrough& play) { return play.world.Find("/Arrivals/FromTrain").transform().position().x; }

// The lake's train runs on to the end of the line; up on the lookout rock the present bursts open on the seaside's
// trophy, and the same train takes the player home again.
TEST(Beach, TheTrainRunsToTheSeasideWhoseRockHoldsItsTrophy) {
  Playthrough play("beach", {.scene = "05_LAKE", .story = Story::lakeBoss});
  play.bobo.WaitForControl(10);
  Ride(play, 1);
  play.WaitForScene(beach, 20);
  EXPECT_NEAR(play.bobo.position().x, ArrivalX(play), 1);
  play.bobo.WaitForControl(20);

  const int credit = CoinsManager::S->CurrentCredit;
  play.bobo.WalkTo("/Treasure/OnTheRock");
  EXPECT_GT(CoinsManager::S->CurrentCredit, credit) << "the coin on the rock";
  play.bobo.WalkUntil(1, "the box opens", [&] { return !play.bobo.hasControl(); });
  play.bobo.WatchUntil(
      "the trophy is recorded", [] { return DataManager::GetTrophyState("BoboBeach") != TrophyState::None; }, 10);
  play.bobo.WaitForControl(20);
  EXPECT_FALSE(play.world.Find("/Gift").active()) << "a found present is gone";

  play.bobo.WalkTo(ArrivalX(play));
  Ride(play, -2);
  play.WaitForScene("04_METRO", 20);
  EXPECT_NEAR(play.bobo.position().x, play.world.Find("/Arrivals/FromLake").transform().position().x, 1);
}

// Whenever in the story the player comes, the seaside plays: the controls come back, the train is open, and the
// sand is walkable from the station to the sea.
TEST(Beach, PlaysAtEveryPointOfTheStoryAfterTheTrainRuns) {
  for (const int story : {Story::reachLake, Story::escapeCell, Story::free}) {
    SCOPED_TRACE(Story::Name(story));
    Playthrough play(fmt::format("beach_{}", story), {.scene = beach, .story = story});
    play.bobo.WaitForControl(20);
    EXPECT_TRUE(play.world.Get<ActionModule>("/Train/Usable").isEnabled);
    play.bobo.WalkTo(110);
    EXPECT_NEAR(play.bobo.position().x, 110, 1.5f);
  }
}

// Neither the rock pool nor the sea is a trap: a swimmer gets out onto the sand again.
TEST(Beach, ASwimmerClimbsBackOutOfTheWater) {
  struct Swim {
    const char* name;
    Vec2 from;
    float to;
  };
  for (const Swim swim :
       {Swim{"beach_out_of_the_pool", Vec2(84, -1), 76}, Swim{"beach_out_of_the_sea", Vec2(140, 0), 100}}) {
    SCOPED_TRACE(swim.name);
    Playthrough play(swim.name, {.scene = beach, .story = Story::lakeBoss, .at = swim.from});
    play.bobo.WaitForControl(20);
    play.bobo.WalkTo(swim.to, 40);
    EXPECT_NEAR(play.bobo.position().x, swim.to, 1.5f);
    EXPECT_GT(play.bobo.position().y, 0) << "on the sand";
  }
}

}  // namespace
