/*
 * Tests the heading game of the arcade machine from two sides: the fixture's tests set the game's
 * fields and call its methods directly, while the last test plays it through a pilot's inputs.
 * HeadTheBall chooses those inputs anew for each frame from the positions of ball and character.
 * That last test makes two runs over one save folder, the first playing to a loss and leaving the
 * machine, the second reading the best score back.
 */
#include <cmath>

#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/PersistenceVectors.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "minigames/arcade/Forest_NesGame.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

class RetroArcade : public testing::Test {
 protected:
  void SetUp() override {
    world.Load("03_FOREST");
    world.Run();
  }
  Forest_NesGame& game() { return world.Get<Forest_NesGame>("/Arcade"); }
  // Scores without a ball in play: each call is worth one point.
  void Hit(int times) {
    for (int i = 0; i < times; ++i) game().Score_OnHit();
  }

  TestWorld world;
};

TEST_F(RetroArcade, CirclesTouchOnlyWhenTheyCrossAndNeverWhenTheyShareACentre) {
  struct Case {
    Vec2 c0;
    float r0;
    Vec2 c1;
    float r1;
    bool touch;
  };
  // Radii 0.3 and 0.25 reach 0.55 together, so centres 0.5 apart touch and 0.6 apart do not. At
  // 0.01 the small circle lies wholly inside the large one, as the radii differ by 0.05, and the
  // outlines do not cross. The last pair is about 0.42 apart with a reach of 0.6.
  for (const Case& c : {Case{{0, 0}, 0.3f, {0, 0.5f}, 0.25f, true}, Case{{0, 0}, 0.3f, {0, 0.6f}, 0.25f, false},
                        Case{{0, 0}, 0.3f, {0, 0.01f}, 0.25f, false}, Case{{1, 1}, 0.25f, {1, 1}, 0.25f, false},
                        Case{{0, 0}, 0.3f, {0.3f, 0.3f}, 0.3f, true}}) {
    EXPECT_EQ(game().AreIntersecting(c.c0, c.r0, c.c1, c.r1), c.touch) << c.c1.x << "," << c.c1.y;
    // Circles with a shared centre have a distance of zero; dividing by it would leave a midPoint
    // that is not a number.
    EXPECT_TRUE(std::isfinite(game().midPoint.x) && std::isfinite(game().midPoint.y));
  }
  // The chord's middle lies on the line between the centres.
  ASSERT_TRUE(game().AreIntersecting({0, 0}, 0.3f, {0, 0.5f}, 0.3f));
  // With equal radii the chord lies halfway, at 0.25. Half its length follows from Pythagoras: the
  // root of 0.3² - 0.25² = 0.0275, about 0.166. Either crossing may come first, so the sign of x
  // is dropped.
  EXPECT_FLOAT_EQ(game().midPoint.y, 0.25f);
  EXPECT_FLOAT_EQ(game().intersection1.y, 0.25f);
  EXPECT_NEAR(std::abs(game().intersection1.x), std::sqrt(0.09f - 0.0625f), 1e-6f);
}

TEST_F(RetroArcade, EveryHundredRecoloursAndTheThousandthHeaderKeepsNineHundredNinetyNine) {
  Forest_NesGame& nes = game();
  nes.Score_Reset();
  Hit(9);
  EXPECT_EQ(nes.score_full(), 9);
  Hit(91);
  EXPECT_EQ(nes.score_full(), 100);
  EXPECT_EQ(nes.color_background, nes.palettes[1].color_background);
  EXPECT_EQ(nes.cam->background, nes.palettes[1].color_background);
  // 100 + 900 makes the thousandth header, at which the score starts again from 0. Only hasDone999
  // still tells how far it got, and CheckForHiScore must turn that into a best score of 999.
  Hit(900);
  EXPECT_EQ(nes.score_full(), 0);
  EXPECT_TRUE(nes.hasDone999);
  EXPECT_EQ(nes.color_char, nes.palettes[0].color_char);
  nes.CheckForHiScore();
  EXPECT_EQ(nes.score_hi_full(), 999);
}

TEST_F(RetroArcade, AHeaderStandingIsWeakerUpwardsAndStunsButAJumpingOneIsNot) {
  ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
  for (const bool jumping : {false, true}) {
    Forest_NesGame& nes = game();
    nes.game_state = Forest_NesGame::GameStates::PLAYING;
    nes.currentCharState = jumping ? Forest_NesGame::CharStates::JUMPING : Forest_NesGame::CharStates::NONE;
    nes.isJumping = jumping;
    nes.isStunned = false;
    // The jump's end is put a second ahead, so that it is not over within the single update below.
    nes.end_jump = Time::now() + 1;
    nes.pos_char_real = Vec2(0);
    nes.pos_ball_real = Vec2(0, nes.circle_char_offset + (jumping ? nes.pixelSize : 0) + 0.45f);
    nes.ball_velocity = Vec2(0, -1);
    nes.UpdateGame();
    const float upwards = jumping ? nes.bounceForce : nes.bounceForce * 0.75f;
    EXPECT_NEAR(nes.ball_velocity.y, upwards, 0.05f) << "jumping " << jumping;
    EXPECT_EQ(nes.isStunned, !jumping);
    EXPECT_EQ(nes.score_full(), 1);
    // Both rounds use the same game, so the point is cleared for the next round to expect exactly
    // one again.
    nes.Score_Reset();
  }
}

TEST_F(RetroArcade, LeftToItselfTheGameHeadsTheBall) {
  Forest_NesGame& nes = game();
  nes.AI = true;
  nes.Open(nullptr, 0);
  EXPECT_TRUE(world.RunUntil([&] { return nes.score_full() >= 5; }, 60));
}

TEST_F(RetroArcade, ASavedBestScoreIsReadBackDigitByDigitRoundedToEven) {
  // Halves go to the even neighbour: 1.5 and 2.5 both become 2, and 0.5 becomes 0. Rounding halves
  // up would give 2, 3, 1.
  DataManager::Set<Persistence::Vector3>(Forest_NesGame::scoreKey, Vec3(1.5f, 2.5f, 0.5f));
  game().RetrieveHighScore();
  EXPECT_EQ(game().hiScore, glm::ivec3(2, 2, 0));
}

}  // namespace

namespace {

StartPoint ByTheArcade() { return {.scene = "03_FOREST", .story = 21, .at = Vec2(252, 1.5f)}; }

/// One frame of heading: stand under the ball, and jump as it comes down onto the head.
void HeadTheBall(Pilot& pilot, const Forest_NesGame& game) {
  const float offset = game.pos_ball_real.x - game.pos_char_real.x;
  // Within 0.1 of the ball the pilot stands still, which keeps it from swinging left and right
  // beneath it.
  pilot.Hold("Horizontal", std::abs(offset) < 0.1f ? 0.f : offset > 0 ? 1.f : -1.f);
  const bool coming = game.ball_velocity.y < 0 && game.pos_ball_real.y < 1.6f && std::abs(offset) < 0.3f;
  // The button is let go as soon as the jump has begun, so the next header starts with a fresh
  // press.
  pilot.Hold("Jump", coming && !game.isJumping ? 1.f : 0.f);
}

}  // namespace

TEST(RetroArcadeGame, TheBestScoreIsKeptAcrossARestartWhenTheMachineIsLeftRightAfterALoss) {
  const TemporaryFolder saves;
  int best = 0;
  {
    // The block closes this run before the second one opens the same folder, which is declared
    // outside and outlives both.
    Playthrough play("arcade", ByTheArcade(), {.saveDir = saves.path()});
    const auto& game = play.world.Get<Forest_NesGame>("/Arcade");
    play.bobo.Interact("/Arcade/Machine/Usable");
    play.WaitUntil("the game is on", [&] { return game.game_state == Forest_NesGame::GameStates::PLAYING; });
    // The limit of 7200 frames ends a game that is not lost, and the assertion after the loop then
    // reports it.
    for (const int end = play.frame() + 120 * 60;
         game.game_state != Forest_NesGame::GameStates::LOST && play.frame() < end; play.Step()) {
      HeadTheBall(play.bobo, game);
    }
    // HeadTheBall leaves its last inputs held, so they are released before the menu is used.
    play.bobo.Hold("Horizontal", 0);
    play.bobo.Hold("Jump", 0);
    ASSERT_EQ(game.game_state, Forest_NesGame::GameStates::LOST);
    best = game.score_full();
    // A best score of 0 would match an empty save and prove nothing about keeping it.
    EXPECT_GT(best, 2);
    // Left before the explosion is over, the game still counts.
    play.bobo.Tap("UI_Cancel");
    play.bobo.WaitForControl();
    EXPECT_EQ(game.score_hi_full(), best);
  }
  Playthrough play("arcade_continued", ByTheArcade(), {.saveDir = saves.path()});
  EXPECT_EQ(play.world.Get<Forest_NesGame>("/Arcade").score_hi_full(), best);
  play.bobo.Interact("/Arcade/Machine/Usable");
  play.Wait(1);
  play.bobo.Tap("UI_Cancel");
  play.bobo.WaitForControl();
}
