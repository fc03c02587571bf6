/*
 * Drives the input system with made-up platform events and checks what the players read from it.
 * Events are queued first and become visible when world.Run() plays a frame, so the order of
 * events and runs is what these tests are about. Player 0 and player 1 are looked up once by the
 * fixture and read throughout; the keyboard layout test needs no world.
 */
#include "engine/input/Input.h"

#include "services/input/InputWorld.h"
#include "support/PlatformEvents.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"

using namespace engine;

namespace {

class InputTest : public testing::Test {
 protected:
  InputTest() { world.LoadText("[]"); }

  TestWorld world;
  InputPlayer& first = Input::player(0);
  InputPlayer& second = Input::player(1);
};

// Press and release both arrive before the first frame. The press shows in that frame and the
// release is held back to the next, so a quick tap isn't lost.
TEST_F(InputTest, ATapBetweenTwoFramesLastsOneFrame) {
  PlatformEvents::Key(SDL_SCANCODE_SPACE, true);
  PlatformEvents::Key(SDL_SCANCODE_SPACE, false);
  world.Run();
  EXPECT_TRUE(first.GetButtonDown(InputWorld::Jump));
  EXPECT_FALSE(second.GetButton(InputWorld::Jump));
  world.Run();
  EXPECT_TRUE(first.GetButtonUp(InputWorld::Jump));
}

TEST_F(InputTest, OppositeKeysCancelAndDisabledCategoriesAreSilent) {
  PlatformEvents::Key(SDL_SCANCODE_A, true);
  world.Run();
  EXPECT_TRUE(first.GetNegativeButtonDown(InputWorld::Horizontal));
  // Switching a category off works at once, without a frame in between: the UI axis drops to 0
  // while A still holds Horizontal at -1.
  first.SetCategoryEnabled(1, false);
  EXPECT_EQ(first.GetAxis(InputWorld::UI_Horizontal), 0);
  EXPECT_EQ(first.GetAxis(InputWorld::Horizontal), -1);
  PlatformEvents::Key(SDL_SCANCODE_RIGHT, true);
  world.Run();
  EXPECT_EQ(first.GetAxis(InputWorld::Horizontal), 0);
}

TEST_F(InputTest, AControllerIsPluggedInUsedAndPulledOut) {
  // Kept in an optional so that reset() can pull the pad out in the middle of the test.
  std::optional<VirtualPad> pad(std::in_place);
  world.Run();
  ASSERT_EQ(first.joysticks().size(), 1u);
  Controller& joystick = *first.joysticks().front();

  // So small a tilt counts neither as movement nor as use of the controller.
  pad->Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.15f);
  world.Run();
  EXPECT_EQ(first.GetAxis(InputWorld::Horizontal), 0);
  EXPECT_EQ(first.lastActiveController(), nullptr);

  // Up is negative on an SDL stick, so the sign flips. The expected 0.5 fits a range that starts
  // at 0.2: (0.6 - 0.2) / 0.8.
  pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, -0.6f);
  pad->Press(SDL_CONTROLLER_BUTTON_A);
  world.Run();
  EXPECT_NEAR(first.GetAxis(InputWorld::Vertical), 0.5f, 0.001f);
  EXPECT_TRUE(first.GetButtonDown(InputWorld::Jump));
  EXPECT_EQ(first.lastActiveController(), &joystick);

  joystick.SetVibration(1, 0.5f);
  EXPECT_THAT(pad->motors, testing::ElementsAre(1, testing::FloatNear(0.5f, 0.001f)));

  // Button A is still down here; unplugging has to release Jump. The Controller object outlives
  // its pad, as the reference is read afterwards.
  pad.reset();
  world.Run();
  EXPECT_FALSE(joystick.connected());
  EXPECT_FALSE(first.GetButton(InputWorld::Jump));
  EXPECT_TRUE(Input::joysticks().empty());
  EXPECT_EQ(first.lastActiveController(), nullptr);
}

TEST_F(InputTest, OnlyPlayingPlayersAreGivenControllers) {
  const VirtualPad one, two;
  world.Run();
  EXPECT_EQ(first.joysticks().size(), 2u);
  second.isPlaying = true;
  const VirtualPad three;
  world.Run();
  EXPECT_EQ(second.joysticks().size(), 1u);
}

TEST_F(InputTest, ScriptedInputFollowsItsDevice) {
  world.Hold("Horizontal", -0.5f, 1);
  world.Run();
  EXPECT_EQ(second.GetAxis(InputWorld::Horizontal), -0.5f);
  EXPECT_EQ(first.GetAxis(InputWorld::Horizontal), 0);
  // A controller has one owner: giving it to the first player takes it from the second, again
  // without a frame.
  first.AddController(*second.lastActiveController());
  EXPECT_EQ(first.GetAxis(InputWorld::Horizontal), -0.5f);
  EXPECT_EQ(second.GetAxis(InputWorld::Horizontal), 0);
  EXPECT_THROW(world.Hold("Fly"), GameError);
  EXPECT_THROW(world.Hold("Jump", 1, 2), GameError);
}

TEST_F(InputTest, ABriefTouchShowsForOneFrameAndClicks) {
  PlatformEvents::Finger(SDL_FINGERDOWN, {320, 180});
  PlatformEvents::Finger(SDL_FINGERUP, {320, 180});
  world.Run();
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches().front().position, Vec2(0.75f));
  // Unlike a tapped key, a brief touch goes down and up within the same frame.
  EXPECT_TRUE(Input::pointer().Down() && Input::pointer().Up());
  world.Run();
  EXPECT_TRUE(Input::touches().empty());
}

TEST(KeyboardLayout, NamesTheLetterThatTheLayoutWritesAtEachPlace) {
  const std::tuple<Key, int, Key> cases[] = {
      {Key::Z, 'w', Key::W},          // AZERTY
      {Key::Q, 'a', Key::A},          // AZERTY
      {Key::Z, 'y', Key::Y},          // QWERTZ
      {Key::X, 'x', Key::X},          // QWERTY
      {Key::C, 0x441, Key::C},        // a Cyrillic letter has no name of ours
      {Key::Space, 'x', Key::Space},  // only letters move
  };
  for (const auto& [place, written, named] : cases) {
    EXPECT_EQ(Input::KeyWrittenAt(place, written), named) << static_cast<int>(place) << " " << written;
  }
}

}  // namespace
