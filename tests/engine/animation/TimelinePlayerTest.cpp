/*
 * Checks TimelinePlayer on a small scene: a Director with the player and Cues, a Robot with an
 * Animator, and a Saw below the Robot. Most tests play robotCross, which mixes clips, a state
 * change, a span of activity and events, and compare positions, states and heard numbers at chosen
 * times. One test adds a kind of clip defined here, and the last loads a timeline full of
 * mistakes. Cues keeps numbers in the order they arrive, so the lists check order as well as
 * count.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// StopPlayer stops the player from within an event which that same player is raising.
struct Cues : Component {
  static void Describe(Type<Cues>& type) { type.Action("Cue", &Cues::Cue).Action("Stop", &Cues::StopPlayer); }
  void Cue(int number) { heard.push_back(number); }
  void StopPlayer() { object().Require<TimelinePlayer>().Stop(); }

  std::vector<int> heard;
};
ENGINE_COMPONENT(Cues);

/// A kind of clip of the game's own, which notes where and when it plays.
struct TimelineTestPlayable : PlayableAsset {
  struct Noting : Playable {
    // Keeps the target's name and not a reference, so the notes do not depend on the object living
    // on.
    explicit Noting(Object& target) : target(target.name()) {}
    void ProcessFrame(float time) override { played.emplace_back(target, time); }
    std::string target;
  };

  static void Describe(Type<TimelineTestPlayable>& type) { type.Base<PlayableAsset>(); }
  std::unique_ptr<Playable> CreatePlayable(Object& target) const override { return std::make_unique<Noting>(target); }

  // Static, since the player creates the playables itself and the test has no hold on them. It
  // outlives a test, so whoever reads it must clear it first.
  static inline std::vector<std::pair<std::string, float>> played;
};
ENGINE_ASSET(TimelineTestPlayable);

/// A robot that walks across, lights its saw for a while and waves, with events on the way.
constexpr const char* robotCross = R"({
    clips: [{target: Robot, clip: {tracks: {. position.x: [[0, 0], [2, 10, linear]]}}, start: 1},
            {target: Robot/Saw, clip: {loop: true, length: 0.5, tracks: {. rotation: [[0, 0], [0.5, 180, linear]]},
                                       events: [{time: 0.25, target: /Director, action: Cues.Cue, argument: 9}]},
             start: 0, length: 1}],
    states: [{target: Robot, time: 2.5, state: wave}],
    active: [{target: Robot/Saw, from: 0.5, to: 2}],
    events: [{time: 0, action: Cues.Cue, argument: 1}, {time: 3, action: Cues.Cue, argument: 3}]})";

struct TimelinePlayerTest : testing::Test {
  // Robot's Animator has both states but no transitions, so only the timeline can take it from
  // rest to wave.
  TimelinePlayer& Load(const std::string& player) {
    world.LoadText("- {name: Director, components: {Cues: {}, TimelinePlayer: " + player +
                   "}, children: [{name: Robot, components: {Animator: {initial: rest, states: {rest: {}, wave: {}}}},"
                   " children: [{name: Saw}]}]}");
    return world.Get<TimelinePlayer>("/Director");
  }
  Transform& robot() { return world.Find("/Director/Robot").transform(); }
  Object& saw() { return world.Find("/Director/Robot/Saw"); }
  std::vector<int>& heard() { return world.Get<Cues>("/Director").heard; }

  TestWorld world;
};

TEST_F(TimelinePlayerTest, PlaysItsTracksAndEndsByItselfAfterItsDuration) {
  TimelinePlayer& player = Load(std::string("{timeline: ") + robotCross + "}");
  // robotCross gives no length, so the duration comes from its content: the walk starts at 1 and
  // lasts 2.
  EXPECT_EQ(player.duration(), 3);
  player.Play();
  EXPECT_TRUE(player.playing());
  // Play applies time 0 at once, before any frame runs: Saw is hidden until 0.5, and the event at
  // 0 has been raised.
  EXPECT_FALSE(saw().activeSelf());
  EXPECT_THAT(heard(), ElementsAre(1));
  world.RunSeconds(0.9f);
  EXPECT_TRUE(saw().activeSelf());
  // At 0.9 the loop of 0.5 is 0.4 into its second round: 180 * 0.4 / 0.5 = 144 degrees.
  EXPECT_NEAR(saw().transform().localAngle(), 144, 4);
  // The loop's cue falls at 0.25 and 0.75. The first is heard although Saw is still hidden at that
  // time.
  EXPECT_THAT(heard(), ElementsAre(1, 9, 9));
  world.RunSeconds(0.85f);
  // At 1.75 the walk has run 0.75 of its 2 seconds: 10 * 0.375 = 3.75.
  EXPECT_NEAR(robot().localPosition().x, 3.75f, 0.1f);
  EXPECT_TRUE(saw().activeSelf());
  world.RunSeconds(0.5f);
  EXPECT_FALSE(saw().activeSelf());
  EXPECT_EQ(world.Get<Animator>("/Director/Robot").state(), "rest");
  int frames = 0;
  while (player.playing() && frames < 120) world.Run(), ++frames;
  // The player stands at 2.25, so 0.75 seconds remain, or 45 frames. The event at exactly 3 must
  // still be raised before the player ends.
  EXPECT_NEAR(frames, 45, 1);
  EXPECT_EQ(robot().localPosition().x, 10);
  EXPECT_EQ(world.Get<Animator>("/Director/Robot").state(), "wave");
  EXPECT_THAT(heard(), ElementsAre(1, 9, 9, 3));
}

TEST_F(TimelinePlayerTest, LoopsRaiseTheirEventsAgainAndHoldStaysPlayingAtTheEnd) {
  TimelinePlayer& player = Load(std::string("{wrap: loop, playOnStart: true, timeline: ") + robotCross + "}");
  world.RunSeconds(6.5f);
  // Two full rounds of 3 seconds give 1, 9, 9, 3 each. The remaining half second adds the 1 at its
  // start and the 9 at 0.25.
  EXPECT_THAT(heard(), ElementsAre(1, 9, 9, 3, 1, 9, 9, 3, 1, 9));
  EXPECT_TRUE(player.playing());
  EXPECT_NEAR(player.time(), 0.5f, 0.02f);

  player.Play(player.timeline, TimelinePlayer::Wrap::hold);
  world.RunSeconds(4);
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(player.time(), 3);
  // The player still counts as playing but no longer writes positions, so a value set by hand has
  // to stay.
  robot().SetLocalPosition({-4, 0, 0});
  world.Run();
  EXPECT_EQ(robot().localPosition().x, -4) << "a held end leaves the objects to the game";
  player.Stop();
  EXPECT_FALSE(player.playing());
}

TEST_F(TimelinePlayerTest, ASwappedAssetPlaysFromItsStartAndACueMayStopThePlayer) {
  TimelinePlayer& player = Load(std::string("{playOnStart: true, timeline: ") + robotCross + "}");
  world.RunSeconds(1.5f);
  // Caught in the middle of the walk, so any further pull from the old timeline would show as a
  // change in x.
  const float crossedTo = robot().localPosition().x;
  auto other = std::make_shared<Timeline>();
  // This timeline has no tracks, so its duration comes from the explicit length alone.
  other->length = 2;
  player.Play(other, TimelinePlayer::Wrap::none);
  EXPECT_EQ(player.time(), 0);
  EXPECT_EQ(player.duration(), 2);
  world.RunSeconds(3);
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(robot().localPosition().x, crossedTo) << "the old asset no longer moves the robot";

  // Loads the scene anew, so player from the first half must not be used below this point.
  TimelinePlayer& stopping = Load("{timeline: {length: 4, events: [{time: 1, action: Cues.Stop}]}}");
  stopping.Play();
  world.RunSeconds(2);
  EXPECT_FALSE(stopping.playing());
  // The time stays where the event stopped it, and is neither reset to 0 nor run on to 4.
  EXPECT_NEAR(stopping.time(), 1, 1e-4);
}

TEST_F(TimelinePlayerTest, AClipOfTheGamesOwnKindPlaysOnItsTargetWithinItsSpanOnly) {
  TimelineTestPlayable::played.clear();
  TimelinePlayer& player = Load(
      "{timeline: {length: 3, playables: [{target: Robot, clip: {type: TimelineTestPlayable}, start: 1, length: 1}]}}");
  player.Play();
  world.RunSeconds(3.5f);
  ASSERT_FALSE(player.playing());
  const auto& played = TimelineTestPlayable::played;
  // One second at 60 frames gives about 60 calls, and the bound leaves some room. The times count
  // from the clip's own start, so they run from near 0 up to 1 and never past it, though the clip
  // begins 1 second into the timeline.
  ASSERT_GE(played.size(), 50u);
  EXPECT_EQ(played.front().first, "Robot");
  EXPECT_LT(played.front().second, 0.02f);
  EXPECT_NEAR(played.back().second, 1, 0.02f);
  EXPECT_LE(played.back().second, 1);
  EXPECT_TRUE(std::ranges::is_sorted(played, {}, &std::pair<std::string, float>::second));
}

TEST_F(TimelinePlayerTest, WhatATimelineCannotReachIsAContentError) {
  Load(
      "{timeline: {clips: [{target: Arm, clip: {length: 1}}], states: [{target: Robot, state: dance}],"
      " active: [{target: Robot, from: 2, to: 1}], events: [{time: 1, action: Cues.Sing}]}}");
  // Four separate mistakes give four faults. The span that ends before it begins comes first,
  // ahead of the targets, states and actions that cannot be found.
  EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("before it is shown"), HasSubstr("nothing at 'Arm'"),
                                              HasSubstr("state 'dance'"), HasSubstr("Sing")));
}

}  // namespace
