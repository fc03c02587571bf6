/*
 * Dances the forest's battle to each of its outcomes. One test loses on every second beat, takes
 * the retry card's Submit and wins on all the beats; the other never steps and leaves with Cancel.
 * Both end in 03_FOREST, but only the win moves the story on to afterDance.
 */
#include "engine/text/WorldText.h"
#include "minigames/dance/RhythmGameManager.h"
#include "progress/story/Story.h"
#include "support/DancePilot.h"
#include "support/Playthrough.h"

namespace {

TEST(DanceBattle, IsLostOnHalfTheBeatsThenTriedAgainAndWonOnAllOfThem) {
  Playthrough play("dance_battle", {.scene = "03_DANCE", .story = Story::dance});
  RhythmGameManager& game = play.world.First<RhythmGameManager>();

  play.bobo.ReadDialogue();
  DanceTheSong(play, 2);
  EXPECT_LT(game.GetFinalScore(), 64);
  play.WaitUntil("the retry card", [&] { return play.world.Find("/LostPanel/Wrapper").active(); });
  play.Wait(1);  // reading it
  play.bobo.Tap("UI_Submit");

  // A retry brings the opening dialogue back, and it has to be read before the song can be danced
  // again.
  play.bobo.ReadDialogue();
  DanceTheSong(play, 1);
  EXPECT_EQ(game.GetFinalScore(), 100);
  play.WaitUntil("the winner's card", [&] { return play.world.Find("/WonPanel/Wrapper").active(); });
  // The story has moved on by the time the card shows, before Submit leaves the scene.
  EXPECT_EQ(CurrentStoryIndex(), Story::afterDance);
  play.Wait(1);
  play.bobo.Tap("UI_Submit");

  play.WaitForScene("03_FOREST");
  EXPECT_EQ(CurrentStoryIndex(), Story::afterDance);
}

TEST(DanceBattle, IsGivenUpAfterASongDancedWithoutAStep) {
  Playthrough play("dance_battle_quit", {.scene = "03_DANCE", .story = Story::dance});
  play.bobo.ReadDialogue();
  // Nobody dances here, so the wait has to outlast the whole song.
  play.WaitUntil("the retry card", [&] { return play.world.Find("/LostPanel/Wrapper").active(); }, 90);
  EXPECT_EQ(play.world.Get<engine::WorldText>("/ScoreBoard/ScorePlayer").text, "0%");
  play.Wait(1);
  play.bobo.Tap("UI_Cancel");
  play.WaitForScene("03_FOREST");
  EXPECT_EQ(CurrentStoryIndex(), Story::dance);
}

}  // namespace
