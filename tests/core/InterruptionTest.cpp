/*
 * Checks that the game pauses when the controller in use or the window's focus is lost, by
 * unplugging virtual pads and sending platform events.
 */
#include "characters/Arena.h"
#include "core/GameManager.h"
#include "support/PlatformEvents.h"
#include "support/VirtualPad.h"

namespace {

class InterruptionTest : public Arena {};

TEST_F(InterruptionTest, UnpluggingInMidJumpPausesAndTheKeyboardCarriesOn) {
  Build();
  std::optional<VirtualPad> pad(std::in_place), spare(std::in_place);
  world.Run();
  pad->Tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
  pad->Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Reaches(State::Jump));
  // Nobody plays with the spare pad, so losing it must not pause.
  spare.reset();
  world.Run(5);
  EXPECT_FALSE(GameManager::isPausing);
  pad.reset();
  world.RunSeconds(1);
  EXPECT_TRUE(GameManager::isPausing);

  world.Tap("UI_Submit");
  ASSERT_TRUE(Reaches(State::Walk));
  world.RunSeconds(1);
  // The stick was tilted when its pad vanished. That tilt must not keep him walking after the
  // keyboard resumes the game.
  EXPECT_NEAR(velocity().x, 0, 0.1f);
}

TEST_F(InterruptionTest, LeavingTheWindowPauses) {
  Build();
  PlatformEvents::Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  world.Run();
  EXPECT_TRUE(GameManager::isPausing);
}

}  // namespace
