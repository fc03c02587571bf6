/*
 * Exercises how devices are dealt out to the two players, and what follows from it: the prompts
 * shown, the motors that rumble, and the dialog that asks for a device. The fixture loads only the
 * service prefabs, without a level. Virtual pads are plugged in by constructing them and unplugged
 * by destroying them, and the manager learns of either only when the world runs. A pad becomes a
 * player's device by a press on it, which is why many tests begin with a tap on X.
 */
#include "core/PlayerManager.h"

#include "core/GameManager.h"
#include "core/persistence/Settings.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/text/TextBlock.h"
#include "services/input/InputCtrl.h"
#include "services/input/WaitForInput.h"
#include "support/PlatformEvents.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class PlayerManagerTest : public testing::Test {
 protected:
  PlayerManagerTest() {
    world.LoadText("[{prefab: services/sound}, {prefab: services/players}, {prefab: services/touch}]");
    world.Run();
  }

  // Looked up anew on each call through the manager's singleton, so no test keeps a player from an
  // earlier state.
  static PlayerManager::PlayerClass& Player(int id) { return PlayerManager::S->GetPlayer(id); }
  /// The opacity that the canvas groups above it leave to it.
  static float ShownAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* holder = &object; holder; holder = holder->parent()) {
      if (const CanvasGroup* group = holder->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
  }
  static AssetPtr<RumbleAsset> Rumble(RumbleType motors, float force) {
    const auto asset = std::make_shared<RumbleAsset>();
    asset->Rumble_ClassicGamepad = {.Motors = motors, .Force = force};
    return asset;
  }
  // Press and release each get a frame of their own; within a single frame the press could go
  // unseen.
  void Tap(VirtualPad& pad, SDL_GameControllerButton button) {
    for (const bool down : {true, false}) {
      pad.Press(button, down);
      world.Run();
    }
  }
  // The game mode is switched before the players are dealt with, and the half second lets the
  // dialog open.
  void StartCoop() {
    GameManager::SwitchGamemode(PlayMode::COOP);
    PlayerManager::S->SetPlayMode(PlayMode::COOP);
    world.RunSeconds(0.5f);
  }

  TestWorld world;
};

TEST_F(PlayerManagerTest, PromptsShowTheDeviceLastUsed) {
  const auto glyph = [] { return Player(0).GetInputSprite(InputWorld::Jump)->assetName(); };
  EXPECT_EQ(glyph(), "input/keys/space");
  // A glyph inside running text is given as sprite markup. An input without a glyph, or a player
  // without a device, gives an empty text instead.
  EXPECT_EQ(Player(0).GetCode(InputWorld::Horizontal, Pole::Negative), "<sprite=\"input/sheets/keys\" index=3>");
  EXPECT_EQ(Player(0).GetCode(InputWorld::Quit), "");
  EXPECT_EQ(Player(1).GetCode(InputWorld::Jump), "");

  std::optional<VirtualPad> pad(std::in_place);
  world.Run();
  // X is not the jump button. Any press makes the pad the current device, and the prompt for Jump
  // then shows its own button.
  Tap(*pad, SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(glyph(), "input/pad/south");
  pad.reset();
  world.Run();
  EXPECT_EQ(glyph(), "input/keys/space");

  InputCtrl::Instance->object().SetActive(true);
  // The finger comes down on the on-screen jump button, so one touch both presses Jump and changes
  // the prompts.
  PlatformEvents::Finger(SDL_FINGERDOWN, {530, -250});
  world.Run(3);
  EXPECT_TRUE(Player(0).player().GetButton(InputWorld::Jump));
  EXPECT_EQ(glyph(), "input/touch/jump");
}

TEST_F(PlayerManagerTest, TheStrongestRumbleWinsOnEachMotor) {
  VirtualPad pad;
  world.Run();
  Tap(pad, SDL_CONTROLLER_BUTTON_X);
  // The motors are judged one by one. The left gets max(0.4, 0.9) = 0.9 while the one-shot lasts,
  // and the right keeps the loop's 0.4.
  const auto loop = Player(0).Vibrate_Loop(Rumble(RumbleType::BOTH, 0.4f));
  Player(0).Vibrate_OneShot(Rumble(RumbleType::LEFT, 0.9f), 0.2f);
  // Even without an asset the call returns a handle that can be stopped, so callers need no check
  // of their own.
  Player(0).Vibrate_Loop(nullptr)->Stop();
  world.Run();
  EXPECT_THAT(pad.motors, ElementsAre(FloatNear(0.9f, 0.001f), FloatNear(0.4f, 0.001f)));
  world.RunSeconds(0.3f);
  EXPECT_NEAR(pad.motors[0], 0.4f, 0.001f);
  loop->Stop();
  world.Run(4);
  EXPECT_THAT(pad.motors, ElementsAre(0, 0));
}

TEST_F(PlayerManagerTest, NothingLeavesAMotorRunning) {
  VirtualPad pad;
  world.Run();
  // Four ways in which a running loop can lose its right to the motors: stopped time, the setting,
  // a change to the keyboard, and the loss of all controllers. None of them calls Stop on the
  // loop.
  const std::function<void()> interruptions[]{
      [] { Time::SetScale(0); },
      [] { Settings::S().allowRumble = false; },
      [&] { world.Tap("Jump"); },
      [] { Player(0).ClearAllControllers(); },
  };
  for (const auto& interrupt : interruptions) {
    // Undoes the previous interruption. The tap then gives the player the pad again, which the
    // last two take away.
    Time::SetScale(1);
    Settings::S().allowRumble = true;
    Tap(pad, SDL_CONTROLLER_BUTTON_X);
    Player(0).Vibrate_Loop(Rumble(RumbleType::BOTH, 1));
    world.Run();
    EXPECT_THAT(pad.motors, ElementsAre(1, 1));
    interrupt();
    world.Run(4);
    EXPECT_THAT(pad.motors, ElementsAre(0, 0));
  }
}

TEST_F(PlayerManagerTest, CoopWaitsUntilEachPlayerHasADevice) {
  // Plugged in first, so this pad is the front joystick, and the other one has the ID 1 that the
  // first player ends up with.
  std::optional<VirtualPad> lulus(std::in_place);
  VirtualPad bobos;
  world.Run();
  StartCoop();
  // While the dialog is open, time stands still and it counts as an open menu; both are given back
  // at the end.
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(GameManager::OpenedMenu, 1);

  Tap(bobos, SDL_CONTROLLER_BUTTON_X);
  world.RunSeconds(1);
  const WaitForInput::Column& firstSeat = PlayerManager::S->wfi->columns[0];
  EXPECT_EQ(firstSeat.canvasGroup->alpha, 0.2f) << "the second seat is asked";
  // All the groups above the text are multiplied, so a result of 1 means that the dimmed group is
  // not among them.
  EXPECT_EQ(ShownAlpha(firstSeat.autoText->object()), 1) << "but the first still reads as ready";
  EXPECT_FALSE(firstSeat.autoText->text->text.empty());
  // The first player's pad can neither take the second seat nor confirm before that seat is
  // filled.
  Tap(bobos, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Player(1).ActiveController, nullptr);
  Tap(*lulus, SDL_CONTROLLER_BUTTON_X);
  for (const auto& column : PlayerManager::S->wfi->columns) {
    EXPECT_EQ(column.canvasGroup->alpha, 1) << "neither looks left out while the first player confirms";
  }
  Tap(bobos, SDL_CONTROLLER_BUTTON_A);
  world.RunSeconds(0.5f);
  EXPECT_EQ(Player(0).lastControllerID, 1);
  EXPECT_EQ(Player(1).ActiveController, Input::joysticks().front());
  // The keyboard stays with the first player even though he chose a pad.
  EXPECT_TRUE(Player(0).player().hasKeyboard());
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(GameManager::OpenedMenu, 0);

  lulus.reset();
  // One frame is enough: a seat that loses its device brings the dialog back.
  world.Run();
  EXPECT_TRUE(PlayerManager::S->wfi->isRunning);
}

TEST_F(PlayerManagerTest, AScriptCanTakeBothSeatsAndSinglePlayTakesThemBack) {
  StartCoop();
  // A value of 0 presses nothing, so it must not fill the second seat. The last argument is the
  // player.
  world.Hold("Jump", 0, 1);
  EXPECT_TRUE(PlayerManager::S->wfi->isRunning);
  world.Tap("Jump");
  world.RunSeconds(1);
  world.Tap("Jump", 1, 1);
  world.Tap("UI_Submit");
  EXPECT_FALSE(PlayerManager::S->wfi->isRunning);
  EXPECT_TRUE(Player(0).isKeyboard());
  // The test plugs in no pad, so this joystick is the one behind the scripted input for the second
  // player.
  EXPECT_EQ(Player(1).player().joysticks().size(), 1u);

  GameManager::SwitchGamemode(PlayMode::OTHER);
  PlayerManager::S->SetPlayMode(PlayMode::OTHER);
  EXPECT_EQ(Player(1).ActiveController, nullptr);
  // The second player's joystick goes back to the first once the game is no longer in coop.
  EXPECT_EQ(Player(0).player().joysticks().size(), 1u);
}

TEST_F(PlayerManagerTest, OnePlayerTakesWhicheverDeviceIsPressed) {
  VirtualPad one, two;
  world.Run();
  PlayerManager::S->wfi->LaunchApplet_SinglePlayer(false);
  world.RunSeconds(0.5f);
  Tap(two, SDL_CONTROLLER_BUTTON_X);
  Tap(two, SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(PlayerManager::S->wfi->isClosing);
  // The pad plugged in last was pressed, so it must be the only joystick he holds; the other one
  // is left out.
  EXPECT_THAT(Player(0).player().joysticks(), ElementsAre(Input::joysticks().back()));
}

}  // namespace
