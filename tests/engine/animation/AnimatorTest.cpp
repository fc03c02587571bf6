/*
 * Checks Animator against clips, states and events written as scene text. Load puts the Animator
 * beside a Prompter on A, with a child Arm for the tracks to move. Tests with enabled: false step
 * time themselves through Advance, while the others let the world's frames do it. Results are read
 * from Arm's transform and from the numbers Prompter has noted.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Type.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives clips a field to animate and actions to call by name. Hold sets the Animator's speed to 0
// from inside one of its own events.
struct Prompter : Component {
  static void Describe(Type<Prompter>& type) {
    type.Field("tint", &Prompter::tint).Action("Cue", &Prompter::Cue).Action("Hold", &Prompter::Hold);
  }
  void Cue(int number) { cues.push_back(number); }
  void Hold() { object().Require<Animator>().speed = 0; }

  Color tint;
  std::vector<int> cues;
};
ENGINE_COMPONENT(Prompter);

struct AnimatorTest : testing::Test {
  Animator& Load(const std::string& animator) {
    world.LoadText("- {name: A, children: [{name: Arm, position: [1, 2, 3]}], components: {Prompter: {}, Animator: " +
                   animator + "}}");
    return world.Get<Animator>("/A");
  }
  Transform& arm() { return world.Find("/A/Arm").transform(); }
  std::vector<int>& cues() { return world.Get<Prompter>("/A").cues; }

  TestWorld world;
};

TEST_F(AnimatorTest, TracksDriveOnlyTheChannelsTheyName) {
  Animator& animator = Load(R"({enabled: false, clip: {tracks: {
      Arm position.y: [[0, 0], [2, 8, linear]], Arm rotation: [[0, 0], [2, 720, in]], Arm scale: [[0, 1], [2, 3]],
      Arm active: [[0, true], [0.6, false]], Prompter.tint: [[0, "#000"], [2, "#ff0000", linear]]}}})");
  // A quarter of the way through, y is 8 * 0.25 = 2, while x and z keep the scene's 1 and 3
  // because no track names them. The "in" easing is quadratic: 720 * 0.25 * 0.25 = 45 degrees.
  animator.Advance(0.5f);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(arm().localAngle(), 45, 1e-3);
  EXPECT_TRUE(arm().object().activeSelf());
  animator.Advance(0.5f);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 4, 3));
  EXPECT_EQ(arm().localScale(), Vec3(2));
  EXPECT_FALSE(arm().object().activeSelf());
  EXPECT_EQ(world.Get<Prompter>("/A").tint, (Color{0.5f, 0, 0, 1}));
}

TEST_F(AnimatorTest, AnEventThatHoldsTheClipFiresOnceAndKeepsLaterOnesBack) {
  Animator& animator = Load(R"({clip: {length: 1, loop: true, events: [
      {time: 0, action: Prompter.Cue, argument: 1}, {time: 0.505, action: Prompter.Hold},
      {time: 0.506, action: Prompter.Cue, argument: 2}]}})");
  // With 60 frames a second, the events at 0.505 and 0.506 fall in the same frame. Hold must end
  // that step at once, or the 2 would be heard too.
  world.RunSeconds(3);
  EXPECT_THAT(cues(), ElementsAre(1));
  animator.speed = 1;
  // The clip goes on from 0.505 to about 1.205, so it raises the 2 that was kept back, passes the
  // loop's end at 1 and raises the 1 again.
  world.RunSeconds(0.7f);
  EXPECT_THAT(cues(), ElementsAre(1, 2, 1));
}

TEST_F(AnimatorTest, TriggersFlagsAndEndsLeadFromStateToState) {
  Animator& animator = Load(R"({initial: rest,
      states: {rest: {}, wave: {clip: {length: 0.5}, next: rest}, run: {clip: {tracks: {Arm position.x: [[0, 9]]}}}},
      transitions: [{from: rest, to: wave, trigger: WAVE}, {to: run, flag: RUN, blend: 1}]})");
  animator.SetTrigger("WAVE");
  world.Run();
  EXPECT_EQ(animator.state(), "wave");
  world.RunSeconds(1);
  EXPECT_EQ(animator.state(), "rest");
  // The transition to run has no from, and it is taken here from rest. Halfway through its blend
  // of 1 second, x is halfway from 1 to 9, which is 5.
  animator.SetBool("RUN", true);
  world.RunSeconds(0.5f);
  EXPECT_NEAR(arm().localPosition().x, 5, 0.25);
}

TEST_F(AnimatorTest, AStepBackGoesBackThroughTheClipAndItsEventsFireAgainWhenReached) {
  Animator& animator = Load(R"({enabled: false, clip: {length: 2, loop: true,
      tracks: {Arm position.y: [[0, 0], [2, 8, linear]]}, events: [{time: 0.5, action: Prompter.Cue, argument: 1}]}})");
  animator.Advance(1);
  // From 1 back to 0.25, where y is 1. Passing the event at 0.5 backwards raises nothing, but the
  // next step forward to 0.75 reaches it again.
  animator.Advance(-0.75f);
  EXPECT_EQ(arm().localPosition().y, 1);
  EXPECT_THAT(cues(), ElementsAre(1));
  animator.Advance(0.5f);
  EXPECT_THAT(cues(), ElementsAre(1, 1));
  // 0.75 - 1 wraps to 1.75, so y is 7. The step after it ends at 0.25, short of the event.
  animator.Advance(-1);  // back over the loop's start
  EXPECT_EQ(arm().localPosition().y, 7);
  animator.Advance(0.5f);
  EXPECT_THAT(cues(), ElementsAre(1, 1));
}

TEST_F(AnimatorTest, ABlendGoesOnWhenTheFirstStepIsBack) {
  Animator& animator = Load(R"({enabled: false, initial: rest, states: {rest: {}, run: {clip: {loop: true, length: 1,
      tracks: {Arm position.x: [[0, 9], [1, 9]]}}}}, transitions: [{to: run, trigger: RUN, blend: 0.5}]})");
  animator.SetTrigger("RUN");
  // A step back of 0.5 uses up the blend of 0.5 as a step forward would, so x is the full 9 and
  // not a mix with its starting 1.
  animator.Advance(-0.5f);
  EXPECT_EQ(arm().localPosition().x, 9);
}

TEST_F(AnimatorTest, WhatAClipCannotReachIsAContentError) {
  Load("{initial: none, clip: {tracks: {Leg position: [[0, 1]]}, events: [{time: 1, action: Prompter.Sing}]}}");
  // Each mistake is reported as a fault of its own, and the first does not hide the ones after it.
  EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("no state"), HasSubstr("Leg position"), HasSubstr("Sing")));
}

}  // namespace
