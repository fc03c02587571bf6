/*
 * Sets the ball's place and speed directly and checks what the player's head, a switch and the
 * basket make of it.
 */
#include "minigames/basket/Ball.h"

#include "characters/Arena.h"
#include "minigames/basket/BasketCourt.h"
#include "world/switches/BaseButton.h"

using namespace engine;

namespace {

using BallGames = Arena;

TEST_F(BallGames, AHeaderAddsToTheRebound) {
  // Each call builds the scene anew and starts the ball at rest above the player, so the two
  // rebounds differ only by the multiplier.
  const auto reboundOf = [&](float headerForce) {
    Build("- {prefab: basket/ball, position: [0, 4.5]}\n");
    Body& ball = world.Get<Body>("/Ball");
    world.Get<Ball>("/Ball").forceMultiplier = headerForce;
    ball.SetPosition({0, 4.5f});
    ball.SetVelocity({0, 0});
    world.Tap("Jump");
    world.Run(20);
    return ball.velocity().y;
  };
  EXPECT_GT(reboundOf(0.25f), reboundOf(0) + 3);
}

TEST_F(BallGames, ASwitchRecallsTheBall) {
  Build(R"(- {prefab: basket/ball, position: [30, 1]}
- {prefab: switches/button, position: [5, 0]}
- {name: Spot, position: [10, 3], components: {BallSpawner: {ball: /Ball, button: /Button}}}
)");
  world.Get<Body>("/Ball").SetVelocity({9, 9});
  world.Get<BaseButton>("/Button").TurnIt_ON(false);
  world.RunSeconds(1);
  EXPECT_NEAR(world.Get<Body>("/Ball").position().x, 10, 0.01f);
}

TEST_F(BallGames, ABallThatComesUpThroughTheBasketLocksItAndNoGoalCountsAfterTheThird) {
  Build("- {prefab: basket/court, position: [0, 100]}\n- {prefab: npcs/villager, name: Rival, position: [5, 2]}\n");
  BasketCourt& court = world.First<BasketCourt>();
  court.LineUp(*bobo, world.Get<NPC>("/Rival"));
  court.KickOff();
  // A kinematic body is moved by neither gravity nor collisions, so a pass keeps to its line.
  court.ballRb->SetType(BodyType::Kinematic);
  const Vec2 basket = world.First<BasketTrigger>().transform().position2();
  const auto goalsAfterPass = [&](float fromSide, float wait) {
    court.ballRb->SetPosition(basket + up2 * (3 * fromSide));
    // At a speed of 20, 0.3 seconds carry the ball 6 units, from 3 on one side of the basket to 3
    // on the other.
    court.ballRb->SetVelocity(up2 * (-20 * fromSide));
    world.RunSeconds(0.3f);
    court.ballRb->SetVelocity({0, 0});
    world.RunSeconds(wait);
    return court.score.x + court.score.y;
  };
  EXPECT_EQ(goalsAfterPass(-1, 0), 0);
  // There was no wait after the pass from below, so this one from above meets the locked basket
  // and doesn't count. The 1.5 seconds after it are enough for the next to score.
  EXPECT_EQ(goalsAfterPass(1, 1.5f), 0);
  for (const int expected : {1, 2, 3, 3}) EXPECT_EQ(goalsAfterPass(1, 1.5f), expected);
}

}  // namespace
