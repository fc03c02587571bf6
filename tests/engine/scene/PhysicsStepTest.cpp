/*
 * Checks that shortening the physics step along with the time scale leaves the number of steps per
 * real second unchanged. A sequence makes the change from inside a step and then counts steps and
 * their lengths, while a drifting body shows how far the solver really moved.
 */
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

/// Slows the game from inside a physics-step wait, the way a slow-motion moment does, and counts the steps after.
struct SlowMotion : Component {
  Sequence _SlowDownAfter(int steps, float scale) {
    for (int step = 0; step < steps; ++step) co_await NextPhysicsStep;
    Time::SetScale(scale);
    Time::SetStep(normalStep * scale);
    while (true) {
      co_await NextPhysicsStep;
      ++stepsSince;
      lengths.insert(Time::delta());
    }
  }

  float normalStep = Time::step();
  int stepsSince = 0;
  std::set<float> lengths;
};
ENGINE_COMPONENT(SlowMotion);

TEST(PhysicsStepTest, AStepShortenedWithTheTimeScaleStillComesFiftyTimesARealSecond) {
  TestWorld world;
  world.LoadText(R"(
- {name: Slow, components: {SlowMotion: {}}}
- {name: Drifter, components: {Body: {type: Kinematic, gravityScale: 0}}})");
  SlowMotion& slow = world.Get<SlowMotion>("/Slow");
  EXPECT_EQ(slow.normalStep, 0.02f);
  slow.StartSequence(slow._SlowDownAfter(10, 0.1875f));
  // Twelve frames last 0.2 s, time for the ten steps of 0.02 s after which the sequence slows the
  // game.
  world.Run(12);
  ASSERT_EQ(Time::step(), 0.00375f);

  Body& drifter = world.Get<Body>("/Drifter");
  drifter.SetVelocity({1, 0});
  const int stepsBefore = slow.stepsSince;
  world.RunSeconds(4);
  // Four real seconds are 0.75 s of game time, and 0.75 / 0.00375 gives 200 steps.
  EXPECT_NEAR(slow.stepsSince - stepsBefore, 200, 1);
  EXPECT_EQ(slow.lengths, std::set<float>{0.00375f}) << "inside a step, the frame lasts as long as the step";
  EXPECT_NEAR(drifter.position().x, 4 * 0.1875f, 0.01f) << "the solver steps by the shorter length";

  Time::SetScale(1);
  Time::SetStep(slow.normalStep);
  const int stepsSlow = slow.stepsSince;
  world.RunSeconds(1);
  EXPECT_NEAR(slow.stepsSince - stepsSlow, 50, 1);
}

}  // namespace
