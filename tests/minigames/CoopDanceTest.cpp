/*
 * Checks the two-player dance stage: its song and chart, its rounding of scores, and a running
 * game with one player on the keyboard and the other on a controller. The fixture seats both
 * players and waits until the song plays, so each of its tests starts in mid-game. From there a
 * test either hands the game a track time of its own, to place markers and judge presses, or steps
 * the whole playthrough and watches what follows. Scores, markers and poses are read per player,
 * so that one player's input showing up in the other's row would be noticed.
 */
#include <set>

#include "core/GameManager.h"
#include "core/PauseManager.h"
#include "core/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/content/Asset.h"
#include "engine/input/Input.h"
#include "minigames/dance/COOP_RhythmGameManager.h"
#include "minigames/dance/RhythmGameSong.h"
#include "minigames/dance/RhythmGameUI.h"
#include "support/Playthrough.h"

using namespace engine;
using Pose = RhythmGameSong::InputType;

namespace {

constexpr int bobo = 0, lulu = 1;

TEST(CoopDanceSong, TheStageHasASongAndChartOfItsOwn) {
  TestWorld world;
  const AssetPtr<RhythmGameSong> song = LoadAsset<RhythmGameSong>("songs/coop");
  const AssetPtr<RhythmGameSong> club = LoadAsset<RhythmGameSong>("songs/club");
  EXPECT_TRUE(song->clip);
  EXPECT_NE(song->clip, club->clip);
  EXPECT_EQ(song->BPM, 124);
  EXPECT_EQ(song->MeasuresCount, 16);
  EXPECT_EQ(song->BeatsCount, 34);
  // The freestyle is an entry in the chart like the poses, so it is counted apart by its flag.
  EXPECT_EQ(std::ranges::count_if(song->beats, [](const auto& beat) { return beat.LaunchFreestyle; }), 1);
  EXPECT_NEAR(song->clip->frames() / double(sampleRate), song->length, 2.5);
}

TEST(CoopDanceScore, IsRoundedToTheNearestWithHalvesToEven) {
  // The score is the share of beats struck times the share of presses that were right. One of 8
  // gives 12.5, which goes to the even 12, and 3 of 8 gives 37.5, which goes to 38. Eight right
  // out of 16 presses over 8 beats give 1 × 0.5, so 50. No presses at all must give 0 rather than
  // a division by zero.
  for (const auto& [correct, input, beats, score] :
       {std::tuple{1, 1, 8, 12}, std::tuple{3, 3, 8, 38}, std::tuple{0, 0, 8, 0}, std::tuple{8, 16, 8, 50},
        std::tuple{8, 8, 8, 100}}) {
    EXPECT_EQ(COOP_RhythmGameManager::RoundedScore(correct, input, beats), score) << correct << " of " << input;
  }
}

/// The stage with both seats taken: Bobo on the keyboard, Lulu on a controller, and the song begun.
class CoopDance : public testing::Test {
 protected:
  CoopDance() : game(play.world.First<COOP_RhythmGameManager>()) {
    play.TakeSeats();
    play.WaitUntil("the song", [&] { return game.isPlaying; });
  }
  /// The first beat's markers, one in each row.
  void AssignFirstMarkers() { game.CheckForSpriteAssignment(firstBeat() - 2 * game.Song->measureTime); }
  // Every judgement in these tests is timed from this beat, so they hold if the chart's opening
  // moves.
  double firstBeat() const { return game.Song->beats[0].time; }

  // Must stay above game: members are initialised in the order they are declared, and game is
  // looked up in this playthrough's world.
  Playthrough play{"coop_dance_fixture", {.scene = "COOP_DANCE"}};
  COOP_RhythmGameManager& game;
};

TEST_F(CoopDance, EachPlayerIsJudgedOnTheirOwnRowWithTheirOwnScore) {
  ASSERT_EQ(game.Song->beats[0].input, Pose::POSE_1);
  AssignFirstMarkers();
  ASSERT_EQ(game.ActiveSprites(bobo).size(), 1);
  ASSERT_EQ(game.ActiveSprites(lulu).size(), 1);

  // The right pose exactly on the beat scores for Lulu and takes her marker away, while Bobo's row
  // still holds its own marker for the same beat.
  game.JudgeInput(lulu, 1, firstBeat());
  EXPECT_EQ(game.Score_TotalCorrect(lulu), 1);
  EXPECT_EQ(game.LastBeatValidated(lulu), 0);
  EXPECT_TRUE(game.ActiveSprites(lulu).empty());
  EXPECT_EQ(game.Score_TotalInput(bobo), 0);
  EXPECT_EQ(game.ActiveSprites(bobo).size(), 1);

  // Pose 2 against a marker for pose 1 is a wrong press, counted for Bobo alone.
  game.JudgeInput(bobo, 2, firstBeat());
  EXPECT_EQ(game.Score_TotalWrong(bobo), 1);
  EXPECT_EQ(game.Score_TotalWrong(lulu), 0);
  EXPECT_EQ(game.GetFinalScore(lulu), COOP_RhythmGameManager::RoundedScore(1, 1, game.Song->BeatsCount));
  EXPECT_EQ(game.GetFinalScore(bobo), 0);
}

TEST_F(CoopDance, EachPlayersPoseIsReadOnTheirOwnController) {
  ASSERT_EQ(game.CurrentControllerType(bobo), ControllerType::Keyboard);
  ASSERT_EQ(game.CurrentControllerType(lulu), ControllerType::Joystick);
  // Both players are read after each press: a 0 for the one who did not press shows that no input
  // crosses over.
  for (const auto& [action, value, player, boboPose, luluPose] :
       {std::tuple{"Horizontal", -1.f, bobo, 1, 0}, std::tuple{"Jump", 1.f, lulu, 0, 3},
        std::tuple{"Roll", 1.f, lulu, 0, 4}}) {
    play.Hold(action, value, player);
    play.world.Run();
    EXPECT_EQ(game.GetPlayerInputToPose(bobo), boboPose) << action;
    EXPECT_EQ(game.GetPlayerInputToPose(lulu), luluPose) << action;
    // Letting go and running a frame brings both players back to no pose before the next row is
    // tried.
    play.Hold(action, 0, player);
    play.world.Run();
  }
}

TEST_F(CoopDance, WithTwoControllersEachPlayerPosesWithTheirOwnPadsButtons) {
  PlayerManager::S->GetPlayer(bobo).RefreshActiveControllerInfo(nullptr);  // no keyboard: a controller
  PlayerManager::S->OnControllerChangedForPlayer(bobo);
  ASSERT_EQ(game.CurrentControllerType(bobo), ControllerType::Joystick);
  // Jump now gives Bobo pose 3, as it does for Lulu on her controller, and still leaves her at 0.
  for (const auto& [action, player, boboPose, luluPose] :
       {std::tuple{"Jump", bobo, 3, 0}, std::tuple{"Dialogue", lulu, 0, 2}}) {
    play.Hold(action, 1, player);
    play.world.Run();
    EXPECT_EQ(game.GetPlayerInputToPose(bobo), boboPose) << action;
    EXPECT_EQ(game.GetPlayerInputToPose(lulu), luluPose) << action;
    play.Hold(action, 0, player);
    play.world.Run();
  }
}

TEST_F(CoopDance, AControllerChangeRedrawsOnlyThatPlayersMarkers) {
  // Each call places at most one beat per row, so four calls at the beats' own times leave four
  // markers in each.
  for (int beat = 0; beat < 4; ++beat) game.CheckForSpriteAssignment(game.Song->beats[beat].time);
  // Bobo's markers wear a sign that only a redraw of his row would take away.
  for (const Ref<RhythmGame_UIInput>& marker : game.ActiveSprites(bobo)) marker->SetSprite(game.Sprite_Missed);

  PlayerManager::PlayerClass& second = PlayerManager::S->GetPlayer(lulu);
  second.RefreshActiveControllerInfo(&Input::keyboard());
  PlayerManager::S->OnControllerChangedForPlayer(lulu);

  EXPECT_EQ(game.CurrentControllerType(lulu), ControllerType::Keyboard);
  EXPECT_EQ(game.CurrentControllerType(bobo), ControllerType::Keyboard);
  for (const Ref<RhythmGame_UIInput>& marker : game.ActiveSprites(bobo))
    EXPECT_EQ(marker->img->sprite, game.Sprite_Missed);
  ASSERT_EQ(game.ActiveSprites(lulu).size(), 4);
  for (const Ref<RhythmGame_UIInput>& marker : game.ActiveSprites(lulu)) {
    const int pose = static_cast<int>(game.Song->beats[marker->beatIndex].input);
    // The dereference needs a pose that has a button, so these first four beats must be poses and
    // not the freestyle.
    const InputStruct& key = *Rhythm::PoseButton(game.KeyboardInputs, pose);
    EXPECT_EQ(marker->img->sprite, second.GetInputSprite(key)) << marker->beatIndex;
    // Without this the check above would also pass if keyboard and controller shared one picture.
    EXPECT_NE(marker->img->sprite, second.GetInputSprite(*Rhythm::PoseButton(game.GamepadInputs, pose)));
  }
}

TEST_F(CoopDance, BothDanceAndEveryBeatGetsAMarkerInBothRowsAndThePoolEndsFree) {
  // A marker is seen on many frames, so the beat indices go into sets, where repeats fall away.
  std::array<std::set<int>, COOP_RhythmGameManager::players> marked;
  play.Step();
  for (const Animator* dancer : {&*game.BoboAnimator, &*game.LuluAnimator}) EXPECT_EQ(dancer->state(), "dance");
  while (game.isPlaying) {
    for (int player : {bobo, lulu}) {
      for (const Ref<RhythmGame_UIInput>& marker : game.ActiveSprites(player)) marked[player].insert(marker->beatIndex);
    }
    play.Step();
  }
  for (int player : {bobo, lulu}) EXPECT_EQ(static_cast<int>(marked[player].size()), game.Song->BeatsCount) << player;
  for (const Ref<RhythmGame_UIInput>& marker : game.UI_InputsPool) EXPECT_FALSE(marker->isActive);
  // The dancers' state is read one step after the song has ended, which gives the animators a
  // frame to leave the dance.
  play.Step();
  for (const Animator* dancer : {&*game.BoboAnimator, &*game.LuluAnimator}) EXPECT_EQ(dancer->state(), "idle");
  EXPECT_FALSE(play.world.hasFaults());
}

TEST_F(CoopDance, TheSpeakersKeepTheBeatPastTheLastPoseToTheSongsEnd) {
  int pulses = 0, afterTheLastPose = 0;
  game.OnBeatEvent.Add([&] {
    ++pulses;
    if (game.isDoneWithBeats) ++afterTheLastPose;
  });
  while (game.isPlaying) play.Step();
  // The last pose is three quarters before the song's end, which is judged a tenth of a second early.
  EXPECT_NEAR(pulses, game.Song->length / game.Song->quarterTime, 1.5);
  // These are the pulses one and two quarters after the last pose. The one due on the song's end
  // does not come, as the song is over just before it.
  EXPECT_EQ(afterTheLastPose, 2);
}

TEST_F(CoopDance, APauseHoldsTheSongAndJudgesNeitherPlayer) {
  play.Wait(1.5f);
  const double track = game.GetTrackTime();
  PauseManager::S->Pause();
  ASSERT_TRUE(GameManager::isPausing);
  play.world.Tap("Horizontal", -1, bobo);
  play.world.Tap("Action", 1, lulu);
  play.world.Run(60);
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(game.Score_TotalInput(bobo) + game.Score_TotalInput(lulu), 0);
  PauseManager::S->Unpause();
  play.world.Run(30);
  // Thirty frames are half a second. Had the clock run on through the 60 paused frames, the
  // difference would be near 1.5.
  EXPECT_NEAR(game.GetTrackTime() - track, 0.5, 0.05);
}

}  // namespace
