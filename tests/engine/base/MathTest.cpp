/*
 * Checks rounding, Euler angles, smoothing and curves against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Curve.h"

namespace {

using namespace engine;

TEST(Math, RoundsHalvesToEven) {
  for (const auto [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {NAN, 0}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
  }
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  for (const Vec3 angles : {Vec3(0, 0, 270), Vec3(20, 130, 310), Vec3(0, 180, 45), Vec3(90, 30, 0), Vec3(300, 0, 0)}) {
    // Compares the rotations and not the angles, since different angles can describe the same
    // turn, as they do at x = 90.
    EXPECT_NEAR(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0, 0.05);
  }
  EXPECT_NEAR(ToEuler(AboutZ(-90)).z, 270, 1e-3);
  EXPECT_NEAR(ToEuler(FromToRotation(right, -right)).z, 180, 1e-3);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const float next = SmoothDamp(value, 10, velocity, 0.2f, 1.f / 60);
    ASSERT_TRUE(next >= value && next <= 10);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
  // Smoothstep: 3 · 0.25² − 2 · 0.25³ = 0.1875 − 0.03125.
  EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
  // An infinite slope makes a step, so the value stays 1 until the next key is reached.
  EXPECT_EQ((Curve{{{0, 1, 0, infinity}, {1, 5}}}.Evaluate(0.9f)), 1);
}

}  // namespace
