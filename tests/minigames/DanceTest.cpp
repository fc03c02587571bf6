/*
 * Checks the club's dance battle at several levels: the song's chart, the score arithmetic, the
 * opponent's results, the host's entrance, a game in progress and the save that a battle leaves
 * behind. The arithmetic is tested through static functions, without a scene. The game tests share
 * a fixture that loads the stage, keeps the battle from starting the song itself and then starts
 * it by hand. They mostly pass track times straight to the game, which allows offsets far smaller
 * than a frame, and run the world only where clock, animation, audio or held input matter.
 */
#include "app/StartPoint.h"
#include "app/TemporaryFolder.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PauseManager.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/scene/Scenes.h"
#include "minigames/dance/Forest_DanceBattleManager.h"
#include "minigames/dance/RhythmGameManager.h"
#include "minigames/dance/RhythmGameSong.h"
#include "minigames/dance/RhythmGameUI.h"
#include "progress/story/Story.h"
#include "support/TestWorld.h"

using namespace engine;
using Pose = RhythmGameSong::InputType;

namespace {

TEST(DanceSong, TheClubsSongAndItsChartComeFromOneScore) {
  TestWorld world;
  const AssetPtr<RhythmGameSong> song = LoadAsset<RhythmGameSong>("songs/club");
  EXPECT_TRUE(song->clip);
  EXPECT_EQ(song->BPM, 120);
  // At 120 beats a minute a quarter lasts 60 / 120 = 0.5 s. An eighth is half of that, a measure
  // is four quarters or 2 s, and 24 measures make 48 s.
  EXPECT_EQ(song->quarterTime, 0.5);
  EXPECT_EQ(song->eighthTime, 0.25);
  EXPECT_EQ(song->measureTime, 2);
  EXPECT_EQ(song->MeasuresCount, 24);
  EXPECT_EQ(song->length, 48);
  EXPECT_NEAR(song->clip->frames() / double(sampleRate), song->length, 2.5);

  int poses = 0, freestyles = 0;
  for (size_t i = 0; i < song->beats.size(); ++i) {
    const RhythmGameSong::Beat& beat = song->beats[i];
    // Strictly later, so no two entries of the chart share a time.
    if (i > 0) EXPECT_GT(beat.time, song->beats[i - 1].time);
    beat.LaunchFreestyle ? ++freestyles : ++poses;
    EXPECT_EQ(beat.LaunchFreestyle, beat.input == Pose::NONE);
  }
  // BeatsCount leaves out the freestyle, since scores are a share of the poses that can be struck.
  EXPECT_EQ(song->BeatsCount, poses);
  EXPECT_EQ(freestyles, 1);
  // The third bar opens with pose 1; the chorus has a pose on the "and" of its third beat.
  EXPECT_EQ(song->beats[0].time, 4);
  EXPECT_EQ(song->beats[0].input, Pose::POSE_1);
  const RhythmGameSong::Beat& offbeat = song->beats[23];
  // Measure, quarter and eighth count from zero: 12 × 2 s = 24, then 2 × 0.5 + 1 × 0.25 = 1.25.
  EXPECT_EQ(offbeat.time, 24 + 1.25);
  EXPECT_EQ(offbeat.input, Pose::POSE_2);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::array{offbeat.measure, offbeat.quarter, offbeat.eighth}), (std::array{12, 2, 1}));
}

TEST(DanceScore, IsTheShareOfPosesStruckTimesTheShareOfGoodPressesRoundedUp) {
  // Thirty right out of 40 presses over 40 beats give 0.75 × 0.75 = 56.25 %, so 57. One of 8 gives
  // 12.5 and so 13, where the two-player stage gives 12. The first row has no presses and must not
  // divide by zero.
  for (const auto& [correct, input, beats, score] :
       {std::tuple{0, 0, 40, 0}, std::tuple{0, 12, 40, 0}, std::tuple{30, 40, 40, 57}, std::tuple{20, 21, 20, 96},
        std::tuple{40, 40, 40, 100}, std::tuple{1, 1, 8, 13}}) {
    EXPECT_EQ(Rhythm::FinalScore(correct, input, beats), score) << correct << " of " << input;
  }
}

TEST(DanceScore, TheOpponentHitsItsShareInSinglePrecision) {
  // In single precision 0.59 is a little less than 0.59, so times 100 it stays just under 59 and
  // the fraction is dropped: 58 hits. In double precision, or with rounding, the number could come
  // out as 59.
  for (const auto& [accuracy, beats, hits] : {std::tuple{0.6f, 10, 6}, std::tuple{0.59f, 100, 58}}) {
    const std::vector<bool> chances = Rhythm::OpponentChances(beats, accuracy);
    EXPECT_EQ(std::ranges::count(chances, true), hits);
  }
}

TEST(DanceBattle, TheKingScores64TwiceThen58AndWinsATie) {
  std::vector<int> scores;
  for (int retries = 0; retries < 4; ++retries) {
    scores.push_back(Forest_DanceBattleManager::OpponentScore(Forest_DanceBattleManager::OpponentAccuracy(retries)));
  }
  // Retries 0 and 1 meet the stronger king, retries 2 and 3 the weaker one.
  EXPECT_EQ(scores, (std::vector{64, 64, 58, 58}));
  // The player needs strictly more points, so 64 against 64 is lost.
  EXPECT_FALSE(Forest_DanceBattleManager::PlayerWins(64, 64));
  EXPECT_TRUE(Forest_DanceBattleManager::PlayerWins(65, 64));
}

TEST(DanceBattle, TheHostsHoleAndTheHostComeUpToTheirPlaceAndNoFurther) {
  TestWorld world;
  world.Load("03_DANCE");
  const Transform& hole = world.Find("/Hole").transform();
  const Transform& host = world.Find("/Host").transform();
  const float shown = world.Find("/HostShown").transform().position().y;
  // The height starts at minus infinity because the host may come up from below zero, where a
  // start at 0 would hide the true maximum.
  float widest = 0, highest = -std::numeric_limits<float>::infinity();
  // The condition doubles as a probe: it records both maxima on every frame until the host begins
  // to speak, so an overshoot between start and end is caught too.
  ASSERT_TRUE(world.RunUntil([&] {
    widest = std::max(widest, hole.localScale().x);
    highest = std::max(highest, host.position().y);
    return GameManager::dialogueIsPlaying;
  }));
  EXPECT_EQ(widest, 1);
  EXPECT_NEAR(highest, shown, 1e-4f);
}

/// The club's stage, with the song started by hand and nothing moving on its own.
class DanceGame : public testing::Test {
 protected:
  // Loading happens in the initialiser because game is a reference and has to be bound there. This
  // relies on world being declared above it.
  DanceGame() : game(Loaded(world)) { game.StartMusic(); }
  // Static, as it runs before game is bound and so may touch nothing but the world it is given.
  static RhythmGameManager& Loaded(TestWorld& world) {
    world.Load("03_DANCE");
    // The battle would start the song again after its host's speech.
    world.First<LevelSpecific>().Event_OnTransitionEnd.Clear();
    // The event is cleared before this wait, during which it would otherwise fire. EXPECT rather
    // than ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
    return world.First<RhythmGameManager>();
  }
  /// The first beat, pose 1 at 4 s, gets its marker.
  void AssignFirstMarker() { game.CheckForSpriteAssignment(game.Song->beats[0].time - 2 * game.Song->measureTime); }

  TestWorld world;
  RhythmGameManager& game;
  const double beat = 4;
  // An eighth of 0.25 s divided by 1.5, about 0.167 s to either side, so the beat at 4 s is open
  // from about 3.833 to 4.167.
  const double tolerance = 0.25 / 1.5;
};

TEST_F(DanceGame, TheDancersGoByTheSongsClockWhoseFirstStepGoesBack) {
  Animator& dancer = *game.BoboAnimator;
  // Its dance is a loop of one second, at the song's tempo, entered a quarter before the song's clock began.
  const auto danced = [&] { return Repeat(static_cast<float>(game.lastTime + game.Song->quarterTime), 1); };
  world.Run();
  EXPECT_LT(game.lastTime, -1);
  EXPECT_EQ(dancer.state(), "dance");
  // The expected time is the song's clock plus a quarter, wrapped to one second: at 4 s it would
  // be 4.5, so 0.5 into the loop.
  EXPECT_NEAR(dancer.time(), danced(), 1e-4f);
  world.Run(100);
  // The tolerance is wider here, since rounding adds up over a hundred frames.
  EXPECT_NEAR(dancer.time(), danced(), 1e-3f);
}

TEST_F(DanceGame, APressWithinAnEighthOverOnePointFiveStrikesAndOneBeyondIsWrongOrLate) {
  for (const auto& [offset, struck, markerMissed] :
       {std::tuple{-tolerance + 1e-9, true, false}, std::tuple{tolerance - 1e-9, true, false},
        std::tuple{-tolerance - 1e-6, false, false}, std::tuple{tolerance + 1e-6, false, true}}) {
    // Starting the song again clears the scores and markers of the row before, so every row
    // expects counts of 0 or 1.
    game.StartMusic();
    AssignFirstMarker();
    game.JudgeInput(1, beat + offset);
    EXPECT_EQ(game.Score_TotalCorrect, struck ? 1 : 0) << offset;
    EXPECT_EQ(game.Score_TotalWrong, struck ? 0 : 1) << offset;
    // A marker is looked at only after a failed press, because a strike can leave the row empty
    // and front() needs an element. Too early leaves the marker open, too late marks it as missed.
    if (!struck) EXPECT_EQ(game.ActiveSprites().front()->missed, markerMissed) << offset;
  }
}

TEST_F(DanceGame, AnotherPosesMarkerIsLeftAloneAndTheLowerPoseOfTwoButtonsIsJudged) {
  AssignFirstMarker();
  game.JudgeInput(2, beat);
  EXPECT_EQ(game.Score_TotalWrong, 1);
  EXPECT_FALSE(game.ActiveSprites().front()->missed);

  world.Hold("Horizontal", 1);  // pose 4
  world.Hold("Vertical", -1);   // pose 3
  world.Run();
  // With poses 3 and 4 held at once, the lower number is reported.
  EXPECT_EQ(game.GetPlayerInputToPose(), 3);
}

TEST_F(DanceGame, TheGhostDancerStrikesAPoseAtTheTimeItsBeatIsReached) {
  game.EnableGhostBobo = true;
  AssignFirstMarker();
  // No press is made here: reaching the beat's time is enough for the ghost to strike it.
  game.UpdateBeat(beat);
  EXPECT_EQ(game.Score_TotalCorrect, 1);
  EXPECT_EQ(game.Score_TotalWrong, 0);
}

TEST_F(DanceGame, ARetryFreesTheMarkersThatTheLastSongLeftAndABusyPoolSkipsABeat) {
  const int pool = static_cast<int>(game.UI_InputsPool.size());
  // At 1000 s, far past the song's end, every beat is due, and each call deals with one. The last
  // three calls find no free marker.
  for (int i = 0; i < pool + 3; ++i) game.CheckForSpriteAssignment(1000);
  EXPECT_EQ(static_cast<int>(game.ActiveSprites().size()), pool);
  // The index moves on even when no marker was free, so a skipped beat is not tried again later.
  EXPECT_EQ(game.lastAssignedBeatIndex, pool + 3);
  EXPECT_EQ(game.GetAvailableSprite(), nullptr);
  EXPECT_FALSE(world.hasFaults());

  game.StartMusic();
  EXPECT_TRUE(game.ActiveSprites().empty());
  for (const Ref<RhythmGame_UIInput>& marker : game.UI_InputsPool) EXPECT_FALSE(marker->isActive);
}

TEST_F(DanceGame, APauseHoldsTheSongAndJudgesNoPress) {
  world.Run(90);
  const double heard = game.audioSource->time();
  const double track = game.GetTrackTime();
  PauseManager::S->Pause();
  ASSERT_TRUE(GameManager::isPausing);
  world.Tap("Horizontal", -1);
  world.Run(60);
  EXPECT_EQ(game.Score_TotalInput, 0);
  // Compared exactly: a paused source must not advance by even a part of a frame.
  EXPECT_EQ(game.audioSource->time(), heard);
  PauseManager::S->Unpause();
  world.Run(30);
  // Song clock and audio must resume together, as a gap here would shift every later judgement
  // against the music.
  EXPECT_NEAR(game.GetTrackTime() - track, game.audioSource->time() - heard, 1e-3);
  EXPECT_NEAR(game.GetTrackTime() - track, 0.5, 0.05);
}

TEST(DanceBattleSave, AGameLeftDuringTheBattleContinuesInTheForest) {
  // Both worlds save to this folder, which is how the second one learns what the first one left.
  TemporaryFolder saves;
  const auto opensIn = [](std::string_view scene) {
    return [scene] { return Scenes::active().name() == scene && !TransitionModule::S->isPlaying; };
  };
  {
    TestWorld world({.saveDir = saves.path()});
    StartPoint{"03_FOREST", Story::dance}.Enter(world.engine());
    ASSERT_TRUE(world.RunUntil(opensIn("03_FOREST")));
    // As the club's king does when his challenge is taken.
    TransitionModule::S->SceneTransition_Smooth("03_DANCE", true);
    ASSERT_TRUE(world.RunUntil(opensIn("03_DANCE")));
    // Plays on for two seconds in the battle. The inner block then ends and destroys this world,
    // as when the game is quit there.
    world.RunSeconds(2);
  }
  TestWorld world({.saveDir = saves.path()});
  world.LoadText("[{include: kit/bodiless}]");
  ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
  // The slot still names the forest although the dance scene was active last, so continuing leads
  // back to before the challenge.
  EXPECT_EQ(GameManager::CurrentSlot().LastScene, "03_FOREST");
  EXPECT_EQ(GameManager::CurrentSlot().MainStoryIndex, Story::dance);
}

}  // namespace
