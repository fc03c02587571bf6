/*
 * Goes from the title menu into the co-op dance and back out through the pause menu, with Bobo
 * dancing each beat and Lulu every second one.
 */
#include "minigames/dance/COOP_RhythmGameManager.h"
#include "support/DancePilot.h"
#include "support/MenuPilot.h"
#include "support/Playthrough.h"

namespace {

TEST(CoopDancePlaythrough, BoboAndLuluDanceFromTheTitlesListAndLeaveByThePauseMenu) {
  Playthrough play("coop_dance", {.scene = "00_TITLESCREEN"});
  MenuPilot menu(play);
  menu.PassLogo();
  menu.Press("Coop");
  menu.Press("Dance");
  play.WaitForScene("COOP_DANCE");
  play.TakeSeats();

  COOP_RhythmGameManager& game = play.world.First<COOP_RhythmGameManager>();
  DanceTogether(play, 1, 2);
  EXPECT_EQ(game.GetFinalScore(0), 100);
  // Lulu starts on the first beat, so an odd count rounds up: 7 beats give her 4.
  EXPECT_EQ(game.Score_TotalCorrect(1), (game.Song->BeatsCount + 1) / 2);
  EXPECT_EQ(game.Score_TotalWrong(1), 0);

  play.Wait(1);
  menu.Pause();
  menu.Press("Title");
  menu.Answer(true);
  play.WaitForScene("00_TITLESCREEN");
}

}  // namespace
