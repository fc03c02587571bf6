/*
 * Plays the two-player scenes with both pilots: the course from its first castle to the boat, the
 * race reached through the menus, a swim ashore from either water, and the emotes. Steps that need
 * both players at once run inside Together, and the others take turns. The course and the race
 * both end in SailAway, whose choice decides the scene that follows. The last test checks only how
 * the ending writes its times.
 */
#include "characters/Bobo.h"
#include "characters/camera/SplitCamera.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/coop/COOP_FinishLine.h"
#include "minigames/coop/COOP_KickMachine.h"
#include "minigames/coop/TwoPlayers_Ending.h"
#include "support/MenuPilot.h"
#include "world/vehicles/NewBoboCar.h"

using namespace engine;
using Bobolulu::SplitCamera::SplitCamera;
using Bobolulu::SplitCamera::SplitCameraState;

namespace {

void WalkSideBySide(Playthrough& play, float boboX, float luluX) {
  play.Together([&] { play.bobo.WalkTo(boboX); }, [&] { play.lulu.WalkTo(luluX); });
}

/// Bobo holds the gate open, and Lulu latches it from behind.
void PassCastle(Playthrough& play, const std::string& castle) {
  const float plate = play.world.Find(castle + "/Plate").transform().position().x;
  WalkSideBySide(play, plate, plate + 4);
  play.lulu.Kick(castle + "/Latch");
}

void ClimbTheCliff(Playthrough& play) {
  WalkSideBySide(play, 57.5f, 60);
  // Lulu, waiting at 60, is Bobo's step up to the ledge at 7; the button he kicks there comes
  // before her turn on the fan.
  play.bobo.JumpTo("/Lulu");
  play.bobo.JumpTo({64, 7});
  play.bobo.Kick("/Cliff/Button");
  play.lulu.Hold("Horizontal", -1);
  play.WaitUntil("Lulu is over the fan", [&] { return play.lulu.position().x < 55; });
  play.lulu.Hold("Horizontal", 0);
  play.lulu.Tap("Jump");
  play.WaitUntil("the fan lifts Lulu", [&] { return play.lulu.position().y > 10; });
  // Nothing here lets go of the stick: Lulu is still heading right when the function returns.
  play.lulu.Hold("Horizontal", 1);
  play.WaitUntil("Lulu is over the cliff", [&] { return play.lulu.position().x > 64; });
}

void SwingAcross(Pilot& pilot) {
  pilot.WalkTo(128);
  pilot.Swing({"/Lagoon/FirstHook", "/Lagoon/SecondHook"}, {163, 7});
  // The two stop 4 apart, so that the second to land has a free spot.
  pilot.WalkTo(pilot.body().PlayerID == 1 ? 172 : 168);
}

void SailAway(Playthrough& play, std::string_view choice, std::string_view destination) {
  // Read once, before anything moves: the walks and the later check all measure from where the
  // boat lay at first.
  const float boat = play.world.Find("/Ending/Boat").transform().position().x;
  const auto& ending = play.world.Get<TwoPlayers_Ending>("/Ending");
  WalkSideBySide(play, boat - 9, boat - 6);
  play.lulu.WalkTo(boat + 1.5f);
  play.Wait(1);
  // With Lulu alone aboard the ending must not start; it waits for Bobo. A failure here leaves
  // only this function, and the calling test goes on.
  ASSERT_FALSE(ending.isPlaying);
  play.bobo.WalkUntil(1, "the ending begins", [&] { return ending.isPlaying; });
  play.WaitUntil("the choice is offered", [&] { return ending.PromptWrapper->active(); });
  play.Wait(1);
  // He stopped at 9 left of the boat's first place, so being more than 6 to its right shows that
  // the ending has carried the scene along.
  EXPECT_GT(play.bobo.position().x, boat + 6);
  play.bobo.Hold("Pause", choice == "UI_Cancel");  // The Escape key is both.
  play.bobo.Tap(choice);
  play.bobo.Hold("Pause", 0);
  play.WaitForScene(destination);
}

TEST(CoopPlaythrough, TheCourseLeadsOnToTheRace) {
  Playthrough play("coop_course", {.scene = "COOP_COURSE"});
  play.TakeSeats();
  PassCastle(play, "/FirstCastle");
  ClimbTheCliff(play);
  PassCastle(play, "/FarCastle");
  EXPECT_EQ(SplitCamera::S->State, SplitCameraState::Split);
  SwingAcross(play.lulu);
  SwingAcross(play.bobo);

  const auto& machine = play.world.Get<COOP_KickMachine>("/LastCastle/KickMachine");
  WalkSideBySide(play, 194, 209);
  // One kick alone must come to nothing: five seconds later the machine is at rest again. Only
  // then do both kick their sides together.
  play.bobo.Kick("/LastCastle/KickMachine/Left");
  play.Wait(5);
  EXPECT_EQ(machine.CurrentState, COOP_KickMachine::KickMachineState::RESTING);
  play.Together([&] { play.bobo.Kick("/LastCastle/KickMachine/Left"); },
                [&] { play.lulu.Kick("/LastCastle/KickMachine/Right"); });
  play.Wait(5);
  SailAway(play, "UI_Submit", "COOP_RACE");
}

TEST(CoopPlaythrough, WhoeverFallsIntoTheWaterGetsOutAgain) {
  for (const auto [water, shore] : {std::pair(Vec2(146, 3), 126.f), {Vec2(252.5f, -2), 246}}) {
    Playthrough play("coop_swim", {.scene = "COOP_COURSE", .at = water});
    play.TakeSeats();
    play.bobo.WalkTo(shore, 20);
  }
}

/// Returns how often the car turned over.
float Drive(Playthrough& play, Pilot& pilot, const std::string& car) {
  // Taken before the drive and read after it. The angle is in degrees and adds up over full turns,
  // so 720 comes out as 2.
  const Ref<Body> chassis = play.world.Get<NewBoboCar>(car).rb;
  pilot.Hold("Horizontal", 1);
  play.WaitUntil("the car reaches the bales", [&] { return pilot.position().x > 645; }, 90);
  pilot.Hold("Horizontal", 0);
  play.Wait(1.5f);
  pilot.Tap("Action");
  return chassis->angle() / 360;
}

TEST(CoopPlaythrough, TheRaceGoesRoundBothLoopsAndLeavesTheAdventureAlone) {
  // The adventure is started first, so that there is a game for Continue to find after the race.
  Playthrough play("coop_race", {.scene = "01_INTRO", .story = 1});
  MenuPilot menu(play);
  menu.Pause();
  menu.Press("Title");
  menu.Answer(true);
  menu.PassLogo();
  menu.Press("Coop");
  menu.Press("Race");
  play.WaitForScene("COOP_RACE");
  play.TakeSeats();

  play.lulu.Interact("/LuluCar");
  play.bobo.Interact("/BoboCar");
  // Two loops make two turns; the tolerance of 0.1 lets a car stand up to 36 degrees off level.
  play.Together([&] { EXPECT_NEAR(Drive(play, play.bobo, "/BoboCar"), 2, 0.1f); },
                [&] { EXPECT_NEAR(Drive(play, play.lulu, "/LuluCar"), 2, 0.1f); });
  EXPECT_TRUE(play.world.Get<COOP_FinishLine>("/FinishLine").hasFinished);
  SailAway(play, "UI_Cancel", "00_TITLESCREEN");

  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("Continue");
  play.WaitForScene("01_INTRO");
  // Continue brings Bobo back to the adventure's place, untouched by the race.
  EXPECT_NEAR(play.bobo.position().x, 636.9f, 1);
}

TEST(CoopPlaythrough, EachPlayerEmotesOnTheirOwnController) {
  Playthrough play("coop_emotes", {.scene = "COOP_COURSE"});
  play.TakeSeats();
  play.bobo.WaitForControl();
  play.lulu.WaitForControl();
  play.lulu.Tap("Inventory_Objects");
  play.lulu.Tap("Inventory_Hat");  // Too soon after the first.
  // The same button that was just refused to Lulu works for Bobo, so one player's wait doesn't
  // hold up the other.
  play.bobo.Tap("Inventory_Hat");
  EXPECT_TRUE(play.world.Get<ParticleSystem>("/Lulu/LuluEmotes/Angry").isPlaying());
  EXPECT_FALSE(play.world.Get<ParticleSystem>("/Lulu/LuluEmotes/Happy").isPlaying());
  EXPECT_TRUE(play.world.Get<ParticleSystem>("/Bobo/BoboEmotes/Happy").isPlaying());
}

TEST(CoopEnding, TimesReadAsMinutesSecondsAndHundredths) {
  EXPECT_EQ(TwoPlayers_Ending::FormatTime(127.055f), " 2'07\"05");
  // Hundredths are cut off, not rounded: rounding would turn 59.999 into a full minute.
  EXPECT_EQ(TwoPlayers_Ending::FormatTime(59.999f), " 0'59\"99");
}

}  // namespace
