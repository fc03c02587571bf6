#include "core/GameManager.h"
#include "core/persistence/Slot.h"
#include "engine/canvas/Box.h"
#include "playthrough/BeamDodger.h"
#include "playthrough/FinaleSteps.h"
#include "playthrough/HQSteps.h"
#include "playthrough/LakeSteps.h"
#include "playthrough/SecondChapterSteps.h"
#include "playthrough/StorySteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "support/Programs.h"

namespace {

/// Out of the swamp by the gardener's way, to the forest's edge.
void OnToTheForest(Playthrough& play) {
  play.bobo.WalkTo("/ToForest", 60);
  play.WaitForScene("03_FOREST", 30);
}

/// The base's train, its line map, and the lake chosen on it.
void TakeTheTrainToTheLake(Playthrough& play) {
  const auto mapIsShown = [&] { return play.world.Get<engine::Box>("/LineMap/Window").anchoredPosition().y > -1; };
  play.bobo.Interact("/Train/Usable");
  play.WaitUntil("the line map", mapIsShown, 3);
  play.Wait(0.5f);
  play.bobo.Tap("UI_Horizontal", 1);
  play.Wait(0.3f);
  play.bobo.Tap("UI_Submit");
  play.WaitForScene("05_LAKE", 30);
}

void PlayTheLakeAndTheMine(Playthrough& play) {
  ToTheShore(play);
  TheLookoutAndTheDig(play);
  DownTheMine(play);
  ThroughTheMine(play);
  play.bobo.WaitForControl(10);
  RideTheWormsToTheRobot(play);
  WinTheLakeFight(play);
}

void PlayTheFinale(Playthrough& play) {
  ArriveAndHearTheMayor(play, 0);
  BeamDodger(play).Win();
  ChaseTheMayorIntoSpace(play);
  WatchTheEnding(play);
}

// One game from the splash to the credits, every chapter met as a player meets it, by input alone. It takes a long
// while, and so runs only when asked for (see docs/testing.md).
TEST(WholeStory, FromTheSplashToTheCreditsAndOnceMoreIntoTheCave) {
  if (TestWorld::Setting("BOBOLULU_WHOLE_STORY", 0) == 0) GTEST_SKIP() << "set BOBOLULU_WHOLE_STORY=1 to play it";
  const Programs programs;
  {
    Playthrough play("whole_story", {.scene = "SPLASH"}, {.saveDir = programs.PathOf("saves")});
    StartNewGame(play);
    FinishTheChapter(play);
    CrossTheSwampToTheGardener(play);
    OnToTheForest(play);
    PlayTheSecondChapterToTheTrain(play);
    TakeTheTrainToTheLake(play);
    PlayTheLakeAndTheMine(play);
    ASSERT_EQ(CurrentStoryIndex(), Story::escapeCell);
    EscapeTheHeadquarters(play);
    PlayTheFinale(play);

    const Slot& slot = GameManager::CurrentSlot();
    EXPECT_EQ(slot.MainStoryIndex, Story::free);
    EXPECT_EQ(slot.LastScene, "01_INTRO");
    EXPECT_NEAR(slot.BoboPosition.x, 636.9f, 0.001f);
    EXPECT_NEAR(slot.BoboPosition.y, 642.27f, 0.001f);
  }
  ExpectContinueToWakeInTheCave(programs);
}

}  // namespace
