/*
 * Plays the metro's line map by key, stick and pad, and reads back the selected index, the confirm
 * flag and the height of the window. The fixture's tests begin on the workshop's platform, open
 * the map through the train and leave it by cancelling or by riding to another scene. The last
 * test has no player: it loads three station scenes in turn and calls the map's own methods.
 */
#include <gtest/gtest.h>

#include "areas/metro/UI_MetroSelection.h"
#include "engine/canvas/Box.h"
#include "support/Playthrough.h"
#include "support/VirtualPad.h"

namespace {

// The workshop's line runs from the workshop itself to the forest in the lake's place, then to the beach.
const StartPoint platform{.scene = "workshop/metro_puzzles", .at = engine::Vec2(196, 1.5f)};

class MetroLineMap : public testing::Test {
 protected:
  // The window counts as shown once its anchored y is above -1, so the very end of the slide
  // needn't be over.
  static bool IsOnScreen(Playthrough& play) {
    return play.world.Get<engine::Box>("/LineMap/Window").anchoredPosition().y > -1;
  }
  static void OpenMap(Playthrough& play) {
    play.bobo.Interact("/Train/Usable");
    play.WaitUntil("the line map to slide in", [&] { return IsOnScreen(play); }, 3);
  }
  static const UI_MetroSelection& map(Playthrough& play) { return play.world.Get<UI_MetroSelection>("/Train"); }
};

TEST_F(MetroLineMap, OpensOnThisStationAndBacksOutWithCancel) {
  Playthrough play("metro_map_back", platform);
  OpenMap(play);
  EXPECT_EQ(map(play).CurrentlySelected, 0);
  play.bobo.Tap("UI_Submit");
  play.Wait(0.5f);
  EXPECT_TRUE(IsOnScreen(play)) << "this station can't be chosen";
  play.bobo.Tap("UI_Cancel");
  // The map is checked after control has come back, which leaves it time to slide out. The walk
  // from 196 to 190 then shows that the player can really move again.
  play.bobo.WaitForControl(3);
  EXPECT_FALSE(IsOnScreen(play));
  play.bobo.WalkTo(190);
}

TEST_F(MetroLineMap, TakesThePlayerToTheStationChosen) {
  Playthrough play("metro_map_go", platform);
  OpenMap(play);
  play.bobo.Tap("UI_Horizontal", 1);
  play.Wait(0.3f);
  EXPECT_EQ(map(play).CurrentlySelected, 1);
  EXPECT_TRUE(map(play).canBeConfirmed);
  play.bobo.Tap("UI_Submit");
  play.WaitForScene("03_FOREST", 20);
}

TEST_F(MetroLineMap, WrapsRoundFromOneEndOfTheLineToTheOther) {
  Playthrough play("metro_map_wrap", platform);
  OpenMap(play);
  play.bobo.Tap("UI_Horizontal", -1);
  play.Wait(0.3f);
  EXPECT_EQ(map(play).CurrentlySelected, 2) << "the far end of the line";
  play.bobo.Tap("UI_Horizontal", 1);
  play.Wait(0.3f);
  EXPECT_EQ(map(play).CurrentlySelected, 0);
  play.bobo.Tap("UI_Cancel");
  play.bobo.WaitForControl(3);
}

// A held stick steps once a quarter of a second; let go and pushed again, it steps at once.
TEST_F(MetroLineMap, StepsOnceAQuarterOfASecondWhileTheStickIsHeld) {
  Playthrough play("metro_map_hold", platform);
  OpenMap(play);
  int steps = 0;
  const auto countSteps = [&](float seconds) {
    for (int frame = 0; frame < engine::CeilToInt(seconds / engine::Time::frameLength); ++frame) {
      // Changes are counted frame by frame because the index alone would hide them: three steps
      // along three stations go 0, 1, 2, 0 and end where they began.
      const int before = map(play).CurrentlySelected;
      play.Step();
      steps += map(play).CurrentlySelected != before;
    }
  };
  play.bobo.Hold("UI_Horizontal", 1);
  countSteps(0.6f);
  EXPECT_EQ(steps, 3) << "at 0, 0.25 and 0.5 s";
  play.bobo.Hold("UI_Horizontal", 0);
  // Frames with the stick at rest must pass, or the map would never see that it was let go.
  play.Step(2);
  steps = 0;
  play.bobo.Hold("UI_Horizontal", 1);
  // 0.1 s is shorter than the quarter-second repeat, so the one step counted here is the immediate
  // one.
  countSteps(0.1f);
  EXPECT_EQ(steps, 1);
  play.bobo.Hold("UI_Horizontal", 0);
  play.bobo.Tap("UI_Cancel");
  play.bobo.WaitForControl(3);
}

// West uses the train, East backs out, the stick scrolls and South goes.
TEST_F(MetroLineMap, IsReadWithAControllerToo) {
  Playthrough play("metro_map_pad", platform);
  VirtualPad pad;
  play.Step(5);
  // Three frames down and three up keep one press apart from the next.
  const auto press = [&](SDL_GameControllerButton button) {
    pad.Press(button);
    play.Step(3);
    pad.Press(button, false);
    play.Step(3);
  };
  play.bobo.WalkTo(200);
  press(SDL_CONTROLLER_BUTTON_X);
  play.WaitUntil("the line map to slide in", [&] { return IsOnScreen(play); }, 3);
  press(SDL_CONTROLLER_BUTTON_B);
  play.bobo.WaitForControl(3);
  EXPECT_FALSE(IsOnScreen(play));

  press(SDL_CONTROLLER_BUTTON_X);
  play.WaitUntil("the line map to slide in", [&] { return IsOnScreen(play); }, 3);
  pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
  play.Step(3);
  pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  play.Step(3);
  EXPECT_EQ(map(play).CurrentlySelected, 1);
  press(SDL_CONTROLLER_BUTTON_A);
  play.WaitForScene("03_FOREST", 20);
}

// Every station shows the same line, opens on itself, and offers the next one along.
TEST(StationLineMaps, OpenOnTheirOwnStationAndOfferTheNext) {
  struct Station {
    const char* scene;
    int here;
  };
  for (const Station station : {Station{"04_METRO", 0}, Station{"05_LAKE", 1}, Station{"07_BEACH", 2}}) {
    TestWorld world;
    world.Load(station.scene);
    world.Run();
    UI_MetroSelection& map = world.Get<UI_MetroSelection>("/Train");
    ASSERT_EQ(map.points.size(), 3u) << "the base, the lake, then the beach";
    map.SetFirstSelected();
    EXPECT_EQ(map.CurrentlySelected, station.here) << station.scene;
    EXPECT_FALSE(map.canBeConfirmed) << station.scene;
    // At the last station this wraps from 2 to 0, which is again a station other than the player's
    // own, so it can be confirmed too.
    map.Scroll(1);
    EXPECT_TRUE(map.canBeConfirmed) << station.scene;
  }
}

}  // namespace
