/*
 * Checks the timing helpers: timers, faders, the easing table and interpolators. Those that need
 * time are run for counted frames, 60 to the second.
 */
#include "services/util/Easing.h"
#include "services/util/Fader.h"
#include "services/util/Interpolator.h"
#include "services/util/TimeStopper.h"
#include "services/util/Timer.h"
#include "support/TestWorld.h"

namespace {

TEST(TimingTest, ATimerRestartsOnlyWhenDoneOrToldToAndStandsStillDuringATimeStop) {
  TestWorld world;
  world.LoadText("- {name: Stopper, components: {TimeStopper: {}}}");
  // Started at -100 with a length of 1, the timer is long done.
  Timer timer{-100, 1};
  EXPECT_TRUE(timer.IsDone());
  timer.Start(false);
  world.Run(30);
  // Ignored, as the timer is still running; a restart would bring the value back to 0.
  timer.Start(false);
  EXPECT_NEAR(timer.GetNormalised(), 0.5f, 0.01f);

  TimeStopper::S->StopTime(0.5f);
  world.Run(29);
  EXPECT_NEAR(timer.GetNormalised(), 0.5f, 0.01f);
  // One frame ends the stop, and the other 39 cover the half second that remains.
  world.Run(40);
  EXPECT_TRUE(timer.IsDone());
}

TEST(TimingTest, AFadeCanBeRedirectedAndReportsItsFinalValue) {
  TestWorld world;
  world.LoadText("- {name: Owner, components: {Easing: {}}}");
  Fader fader(0);
  fader.FadeTo(1, 2);
  world.Run(60);
  std::vector<float> seen;
  // The new fade starts from the value reached so far, 0.5, and not from either end of the old
  // one.
  const auto fade = fader.FadeToSequence(0, 0.5f, world.First<Easing>(), [&](float value) { seen.push_back(value); });
  world.Run(40);
  EXPECT_NEAR(seen.front(), 0.5f, 0.01f);
  EXPECT_EQ(seen.back(), 0);
  EXPECT_FALSE(fade.running());

  fader.FadeTo(1, 0);
  EXPECT_EQ(fader.GetValue(), 1);
}

TEST(TimingTest, TheEasingTableFillsInWhatContentLeavesOut) {
  TestWorld world;
  world.LoadText("- {name: Table, components: {Easing: {curves: {QuadIn: 7}}}}");
  const Easing& table = world.First<Easing>();
  EXPECT_EQ(table.GetCurve(EaseType::QuadIn).Evaluate(0.3f), 7);
  EXPECT_NEAR(table.GetCurve(EaseType::CubicOut).Evaluate(0.3f), 0.657f, 0.002f);
  // A type outside the table falls back to a straight line.
  EXPECT_NEAR(table.GetCurve(static_cast<EaseType>(40)).Evaluate(0.3f), 0.3f, 0.002f);
}

TEST(TimingTest, AnInterpolatorMayRunBackwards) {
  EXPECT_FLOAT_EQ((Interpolator{0, 1, 10, 0, true}[0.25f]), 7.5f);
  EXPECT_FLOAT_EQ((Interpolator{0, 1, 10, 0, true}[2]), 0);
  EXPECT_FLOAT_EQ((Interpolator{0, 1, 10, 0, false}[2]), -10);
  // An input range of no width would divide by zero; the result is the middle of the outputs.
  EXPECT_FLOAT_EQ((Interpolator{3, 3, 10, 0, false}[2]), 5);
}

}  // namespace
