/*
 * Plays the first chapter from the splash screen through the cave and the village to the swamp,
 * and checks that a game quit on the way can be continued. Small step functions each play one
 * stretch of the cave and rely on the earlier ones having been done, while FinishTheChapter picks
 * up from whatever state it finds. Tests about saving pass one folder to successive playthroughs,
 * or to another process, so that the files alone carry the progress over.
 */
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/physics/Collider.h"
#include "events/EventScript.h"
#include "npcs/Ghost.h"
#include "playthrough/StorySteps.h"
#include "playthrough/VillageSteps.h"
#include "progress/dialogue/DialogueManager.h"
#include "support/MenuPilot.h"
#include "support/Programs.h"
#include "world/breakables/BreakableRock.h"
#include "world/breakables/DestroyableWall.h"

using namespace engine;

namespace {

/// Presses one button now and then, as somebody does who just wants to get on.
void PressOnUntil(Playthrough& play, std::string_view action, std::string_view scene) {
  for (int press = 0; Scenes::active().name() != scene; ++press) {
    // The limit keeps a menu that never leads on from looping for ever: after 201 presses without
    // the scene the play fails.
    if (press > 200) play.Fail(fmt::format("{} didn't lead to {}", action, scene));
    play.bobo.Tap(action);
    play.Wait(0.5f);
  }
}

void WakeAndFollowTheGhost(Playthrough& play) {
  play.bobo.WaitForControl();
  ASSERT_EQ(CurrentStoryIndex(), 0);
  // Walks until the ghost speaks rather than to a fixed spot. The story index turns from 0 to 1
  // with this talk, so it is read once control is back.
  play.bobo.WalkUntil(1, "the ghost speaks again", [] { return DialogueManager::S->isPlaying(); });
  play.bobo.WaitForControl();
  ASSERT_EQ(CurrentStoryIndex(), 1);
}

void BreakTheRock(Playthrough& play) {
  play.bobo.WalkTo(717);
  const engine::Object& talkHint = play.world.Find("/Hints/Talk");
  play.WaitUntil("the hint to talk, once the ghost waits by the rock", [&] { return talkHint.active(); }, 5);
  play.bobo.TalkTo("/Ghost");
  for (int kick = 0; kick < 3; ++kick) play.bobo.Kick("/Rock");
  ASSERT_TRUE(play.world.Get<BreakableRock>("/Rock").isDestroyed);
}

void BreakTheFloor(Playthrough& play) {
  play.bobo.WalkTo(752);
  EXPECT_FALSE(play.world.Find("/Hints/Talk").active()) << "nobody is left by the rock to talk to";
  play.bobo.TalkTo("/Ghost");
  play.bobo.WalkTo("/CrackedFloor");
  play.bobo.Jump();
  // The kick has to come during the jump, at a moment when something kickable is in reach. Tapping
  // straight after the jump could miss the floor.
  play.WaitUntil("the floor is in reach", [&] { return play.bobo.body().FindKickableObject() != nullptr; }, 2);
  play.bobo.Tap("Action");
  play.WaitUntil("Bobo drops into the gallery", [&] { return play.bobo.position().y < 636; });
}

void SayGoodbye(Playthrough& play) {
  play.bobo.WalkUntil(1, "the ghost says goodbye", [] { return DialogueManager::S->isPlaying(); });
  play.bobo.WalkTo(832);
  EXPECT_TRUE(play.world.Get<Bobolulu::Event::EventScript>("/Tutorial").IsDone());
  EXPECT_EQ(play.world.Get<Ghost>("/Ghost").CurrentAlpha(), 0);
  EXPECT_EQ(CurrentStoryIndex(), 1);
}

// Leaves the cave from any point a save may hold. Each step is skipped if its result is already
// there: the story index, the broken rock, the floor without its collider, and the position.
void LeaveTheCave(Playthrough& play) {
  if (CurrentStoryIndex() == 0) WakeAndFollowTheGhost(play);
  if (!play.world.Get<BreakableRock>("/Rock").isDestroyed) BreakTheRock(play);
  if (play.world.Get<DestroyableWall>("/CrackedFloor").collido->enabled()) BreakTheFloor(play);
  if (play.bobo.position().x < 765) play.bobo.WalkTo(762.5f);
  play.bobo.WalkTo("/ToVillage");
  play.WaitForScene("02_VILLAGE");
}

}  // namespace

void FinishTheChapter(Playthrough& play) {
  if (Scenes::active().name() == "01_INTRO") LeaveTheCave(play);
  // Not an else: leaving the cave ends in the village, so a game continued in the cave goes
  // through both blocks in one call.
  if (Scenes::active().name() == "02_VILLAGE") {
    PlayTheVillage(play);
    play.bobo.WalkTo("/ToSwamp", 120);
  }
  play.WaitForScene("02_SWAMP");
  EXPECT_EQ(CurrentStoryIndex(), 11);
}

void ChooseAdventure(Playthrough& play, std::string_view item) {
  // Works from the splash screen as well, which is why the title screen gets a longer limit.
  play.WaitForScene("00_TITLESCREEN", 40);
  MenuPilot menu(play);
  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press(item);
}

void StartNewGame(Playthrough& play) {
  ChooseAdventure(play, "NewGame");
  PressOnUntil(play, "Dialogue", "01_INTRO");
}

namespace {

void ExpectAnotherProcessToContinueInTheCave(const Programs& programs) {
  // Any key, Adventure, Continue.
  programs.Write("keys",
                 "400 UI_Submit 1\n402 UI_Submit 0\n500 UI_Submit 1\n502 UI_Submit 0\n"
                 "600 UI_Submit 1\n602 UI_Submit 0\n");
  // The keys file presses Submit at frames 400, 500 and 600 for two frames each, one press for
  // each of the three menu steps. The 1000 frames leave 400 after the last press for the cave to
  // load.
  const nlohmann::json summary =
      programs.Run("bobolulu-dev run --scene 00_TITLESCREEN --save-dir saves --input keys --frames 1000").summary();
  EXPECT_EQ(summary["scene"], "01_INTRO");
  EXPECT_EQ(summary["story"], 1);
}

TEST(Opening, AGameThatIsQuitAfterTheFirstWalkGoesOnFromThere) {
  const Programs programs;
  const std::string saves = programs.PathOf("saves");
  {
    // The block ends this playthrough before another process opens the same saves. The test never
    // saves by itself, so going on from here depends on what the game wrote.
    Playthrough play("opening_quit", {.scene = "SPLASH"}, {.saveDir = saves});
    StartNewGame(play);
    WakeAndFollowTheGhost(play);
    MenuPilot menu(play);
    menu.Pause();
    menu.Press("Title");
    menu.Answer(true);
    play.WaitForScene("00_TITLESCREEN");
  }
  ExpectAnotherProcessToContinueInTheCave(programs);
  Playthrough play("opening_continue", {.scene = "SPLASH"}, {.saveDir = saves});
  ChooseAdventure(play, "Continue");
  play.WaitForScene("01_INTRO");
  EXPECT_NEAR(play.bobo.position().x, 677, 2);
  play.bobo.TalkTo("/Ghost");
  BreakTheRock(play);
  BreakTheFloor(play);
  SayGoodbye(play);
}

TEST(Opening, FromTheSplashToTheMouthOfTheCave) {
  Playthrough play("opening", {.scene = "SPLASH"});
  StartNewGame(play);
  WakeAndFollowTheGhost(play);
  BreakTheRock(play);
  BreakTheFloor(play);
  SayGoodbye(play);
}

TEST(Opening, TheWholeFirstChapter) {
  Playthrough play("story", {.scene = "SPLASH"});
  StartNewGame(play);
  FinishTheChapter(play);
}

/// Through the pause menu, or by closing the window where that won't open. Neither saves.
void PlayAndQuit(int frames, const std::string& saves) {
  Playthrough play(fmt::format("story_quit_{}", frames), {.scene = "SPLASH"}, {.saveDir = saves});
  StartNewGame(play);
  bool finished = false;
  // Cuts the chapter short after the given number of frames, wherever that falls. The flag stays
  // false unless the chapter got to its end first.
  play.BreakOffAfter(frames, [&] {
    FinishTheChapter(play);
    finished = true;
  });
  if (finished) play.Fail("the chapter ended before the quit: make chapterFrames fit it again");
  play.bobo.Tap("Pause");
  // The pause menu didn't open, for instance during a scene change. Returning destroys the
  // playthrough, which stands for closing the window.
  if (!GameManager::isPausing) return;
  MenuPilot menu(play);
  menu.Press("Title");
  menu.Answer(true);
  play.WaitForScene("00_TITLESCREEN");
}

std::vector<int> FramesToQuitIn() {
  // A little less than the chapter takes after a new game, so that the last quit still falls inside it.
  constexpr int chapterFrames = 16400;
  std::vector<int> frames(TestWorld::Setting("BOBOLULU_QUITS", 4));
  // Puts each quit in the middle of an equal share of the chapter. With the default of 4 the
  // frames are 2050, 6150, 10250 and 14350.
  for (int i = 0; i < std::ssize(frames); ++i) frames[i] = chapterFrames * (2 * i + 1) / (2 * std::ssize(frames));
  return frames;
}

class QuitInFrame : public testing::TestWithParam<int> {};

TEST_P(QuitInFrame, AnotherProcessFinishesTheChapter) {
  const TemporaryFolder saves;
  // The first half runs in a child process, so none of its static game state reaches the
  // continuation below; the saves folder belongs to the parent and outlives it. _Exit ends the
  // child without running static destructors, and its code is 0 only if no check failed there.
  ASSERT_EXIT((PlayAndQuit(GetParam(), saves.path()), std::_Exit(HasFailure())), testing::ExitedWithCode(0), "");

  Playthrough play(fmt::format("story_continue_{}", GetParam()), {.scene = "SPLASH"}, {.saveDir = saves.path()});
  ChooseAdventure(play, "Continue");
  // The save may lie in the cave or further on, so any scene other than the title will do.
  play.WaitUntil("the game goes on", [] { return Scenes::active().name() != "00_TITLESCREEN"; });
  FinishTheChapter(play);
}

INSTANTIATE_TEST_SUITE_P(Opening, QuitInFrame, testing::ValuesIn(FramesToQuitIn()), testing::PrintToStringParamName());

TEST(Opening, WhatWasBrokenStaysBroken) {
  const TemporaryFolder saves;
  {
    Playthrough play("cave_breaking", {.scene = "01_INTRO", .story = 1, .at = Vec2(712, 648)},
                     {.saveDir = saves.path()});
    BreakTheRock(play);
    BreakTheFloor(play);
    // Saved by hand, so that the second playthrough has the broken rock and floor to load. It is
    // given no story index of its own.
    SlotManager::S->Save({});
  }
  Playthrough play("cave_broken", {.scene = "01_INTRO", .at = Vec2(722, 648)}, {.saveDir = saves.path()});
  play.bobo.WalkTo(740, 8);
  EXPECT_FALSE(play.world.Get<DestroyableWall>("/CrackedFloor").collido->enabled());
}

TEST(Opening, LaterVisitorsFindTheCaveEmpty) {
  Playthrough play("cave_later", {.scene = "01_INTRO", .story = 2});
  play.bobo.WalkTo(645, 8);
  EXPECT_FALSE(play.world.Find("/Ghost").active());
}

TEST(Opening, BoboWakesOnceMoreAfterTheEnding) {
  const TemporaryFolder saves;
  // Both rounds start at the same index and share the folder. The save at the end of the first is
  // what tells the second that Bobo has woken before, so ForceRoll is expected once.
  for (const bool firstVisit : {true, false}) {
    Playthrough play("cave_after_ending", {.scene = "01_INTRO", .story = 47}, {.saveDir = saves.path()});
    play.Wait(6);
    EXPECT_EQ(play.bobo.body().ForceRoll, firstVisit);
    // Walking must end the forced roll and leave the speed multiplier at 1, or Bobo would stay
    // slowed or rolling.
    play.bobo.WalkTo(660);
    EXPECT_FALSE(play.bobo.body().ForceRoll);
    EXPECT_EQ(play.bobo.body().externalSpeedMultiplier, 1);
    SlotManager::S->Save({});
  }
}

}  // namespace
