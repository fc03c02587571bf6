/*
 * Checks the small motions that AutoJuicer lays over an object's rest pose. A launch puts its
 * offset on in full, the easing then takes it back to nothing, and the component disables itself
 * when no channel is left. Because the first frame shows the start of the motion, half a second of
 * progress takes 31 frames.
 */
#include "services/util/AutoJuicer.h"

#include "services/util/Ease.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec3;
using Easings = AutoJuicer::EasingTypes;

class AutoJuicerTest : public testing::Test {
 protected:
  AutoJuicerTest() {
    // The rest pose is (3, 4, 0) at scale 2; two frames give the idle component time to fall
    // asleep.
    world.LoadText("- {name: Prop, position: [3, 4], scale: 2, components: {AutoJuicer: {}}}");
    world.Run(2);
  }
  AutoJuicer& juicer() { return world.First<AutoJuicer>(); }
  engine::Transform& prop() { return juicer().transform(); }

  TestWorld world;
};

TEST_F(AutoJuicerTest, ChannelsAddUpThenLeaveTheExactRestPoseAndSleep) {
  EXPECT_FALSE(juicer().enabled());
  juicer().Launch_Position({0, 1, 0}, 0.5f, Easings::LINEAR);
  // The shake's second amount is 0, so y shows the position channel alone and x shows the shake.
  juicer().Launch_Shake(0.1f, 0, 0.3f, Easings::QUAD_OUT);
  juicer().Launch_Scale({1, 0, 0}, 0.2f, Easings::SPRING);
  juicer().Launch_Wiggle(0.2f, 0.2f, 1, 0.4f, Easings::ELASTIC_OUT);
  world.Run();
  EXPECT_FLOAT_EQ(prop().localPosition().y, 5);
  EXPECT_NE(prop().localPosition().x, 3);
  EXPECT_GT(prop().localScale().x, 3);

  // Longer than the longest channel, 0.5 s. The pose is compared exactly, so adding and removing
  // offsets may leave no rounding error behind.
  world.RunSeconds(0.6f);
  EXPECT_EQ(prop().localPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(prop().localScale().x, 2);
  EXPECT_FALSE(juicer().enabled());
}

TEST_F(AutoJuicerTest, AHopPeaksAtAQuarterOfItsAmplitude) {
  juicer().Launch_PosJump({0, 2, 0}, 1);
  world.Run(31);
  // At half time t * (1 - t) is 0.25, so an amplitude of 2 lifts the prop by 0.5.
  EXPECT_NEAR(prop().localPosition().y, 4.5f, 0.01f);
}

TEST_F(AutoJuicerTest, KillingOneChannelLeavesTheOffsetAndKillAllRemovesIt) {
  juicer().Launch_Position({0, 1, 0}, 1, Easings::LINEAR);
  world.Run(31);
  juicer().Kill_Position();
  world.Run(2);
  EXPECT_NEAR(prop().localPosition().y, 4.5f, 0.01f);
  juicer().KillAll();
  // No frame runs in between: KillAll restores the pose itself.
  EXPECT_EQ(prop().localPosition(), Vec3(3, 4, 0));
}

TEST_F(AutoJuicerTest, AZeroDurationIsOverAtOnce) {
  juicer().Launch_Position({0, 1, 0}, 0, Easings::LINEAR);
  world.Run();
  EXPECT_EQ(prop().localPosition(), Vec3(3, 4, 0));
}

TEST_F(AutoJuicerTest, OnlyUnscaledJuiceRunsDuringAPause) {
  engine::Time::SetScale(0);
  juicer().Launch_Position({0, 1, 0}, 0.1f, Easings::LINEAR);
  world.Run(20);
  // Twenty frames are well over the 0.1 s, yet the offset is still whole, as scaled time stands
  // still.
  EXPECT_FLOAT_EQ(prop().localPosition().y, 5);
  juicer().updateType = AutoJuicer::UpdateType::UNSCALED;
  world.Run(20);
  EXPECT_FLOAT_EQ(prop().localPosition().y, 4);
}

TEST(EaseTest, MatchesKnownValues) {
  // Worked by hand, OutCubic is 1 - 0.7^3 = 0.657 and InOutQuad is 2 * 0.3^2 = 0.18. InOutBack is
  // below 0 because it first pulls back.
  const struct {
    float (*curve)(float);
    float atThreeTenths;
  } cases[] = {{Ease::OutCubic, 0.657f},    {Ease::OutBack, 0.90713f},     {Ease::InOutSine, 0.20611f},
               {Ease::OutBounce, 0.68063f}, {Ease::OutElastic, 0.875f},    {Ease::InOutBack, -0.07883f},
               {Ease::InOutQuad, 0.18f},    {Ease::InOutElastic, 0.02394f}};
  for (const auto& [curve, expected] : cases) {
    EXPECT_NEAR(curve(0.3f), expected, 1e-4f);
    EXPECT_NEAR(curve(0), 0, 1e-6f);
    EXPECT_NEAR(curve(1), 1, 1e-6f);
  }
}

}  // namespace
