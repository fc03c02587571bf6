/*
 * Runs coroutines on an Actor and checks in which frame each wait ends, what stops a sequence and
 * how a fault in one affects another. The sequences write notes tagged with the frame number into
 * the fixture's list, so one comparison covers both order and timing. The frame numbers follow
 * from sixty frames a second and physics steps of 0.02 s.
 */
#include "engine/content/Type.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
  Sequence _After(Wait wait, std::string note) {
    co_await wait;
    notes->push_back(fmt::format("{}@{}", note, Time::frame()));
  }
  Sequence _Parent() {
    co_await _After(NextFrame, "inline");
    co_await StartSequence(_After(NextFrame, "started"));
    // The condition already holds, so the parent goes on in the same frame. The long string gives
    // the predicate a capture that needs proper destruction and must live as long as the wait.
    co_await WaitUntil([text = std::string(40, 'x')] { return !text.empty(); });
    notes->push_back(fmt::format("parent@{}", Time::frame()));
  }
  Sequence _Interrupted(Callback<void()> interrupt) {
    co_await NextFrame;
    interrupt();
    // Still written after the sequence was stopped, since a coroutine can only be left at a wait;
    // "outlived" must not follow.
    notes->push_back("went on");
    co_await WaitSeconds(0.1f);
    notes->push_back("outlived");
  }

  /// Freezes the game for three beats of 0.7 s each, as a kick that lands hard does.
  Sequence _HitStop() {
    Time::SetScale(0);
    for (int beat = 1; beat <= 3; ++beat) {
      const float start = Time::unscaledNow();
      co_await OverRealTime(0.25f, [](float) {});
      // Measured from the start of the beat, so the 0.25 s above is included. The small allowance
      // keeps rounding in the summed frame times from costing an extra frame: 0.7 s is 42 frames.
      co_await WaitUntil([start] { return Time::unscaledNow() - start + 1e-4f >= 0.7f; });
      notes->push_back(fmt::format("beat {}@{} after {} steps", beat, Time::frame(), steps));
    }
    Time::SetScale(1);
  }
  void OnPhysicsStep() override { ++steps; }

  std::vector<std::string>* notes = nullptr;
  int steps = 0;
};
ENGINE_COMPONENT(Actor);

struct SequenceTest : testing::Test {
  Actor& NewActor() {
    return Object::Create("Actor").Add<Actor>([&](Actor& actor) { actor.notes = &notes; });
  }
  void SetUp() override { world.Load("workshop/empty"); }

  std::vector<std::string> notes;
  // Declared after the notes so that it is destroyed first, while the list its actors point to
  // still exists.
  TestWorld world{{.files = {{"scenes/workshop/empty.yaml", "[]"}}}};
};

TEST_F(SequenceTest, EachWaitEndsAtItsMoment) {
  Actor& actor = NewActor();
  actor.StartSequence(actor._After(WaitSeconds(0.5f), "half"));
  actor.StartSequence(actor._After(EndOfFrame, "end"));
  actor.StartSequence(actor._After(NextFrame, "next"));
  actor.StartSequence(actor._After(NextPhysicsStep, "step"));
  // Disabling the component doesn't stop its sequences: all four notes still arrive.
  actor.SetEnabled(false);
  world.Run(40);
  // A step needs 0.02 s and a frame brings about 0.0167 s, so the first step falls in frame 2;
  // half a second is 30 frames.
  EXPECT_THAT(notes, ElementsAre("next@1", "end@1", "step@2", "half@30"));
}

TEST_F(SequenceTest, OnlyRealTimePassesWhileTimeStands) {
  Actor& actor = NewActor();
  Time::SetScale(0);
  actor.StartSequence(actor._After(WaitSeconds(0.1f), "scaled"));
  actor.StartSequence(actor._After(NextPhysicsStep, "step"));
  actor.StartSequence(actor._After(WaitRealSeconds(0.1f), "real"));
  world.Run(60);
  EXPECT_THAT(notes, ElementsAre("real@6"));
}

TEST_F(SequenceTest, AHitStopPlaysItsBeatsInRealTimeWhileWhatWaitsForStepsOrScaledTimeHolds) {
  Actor& actor = NewActor();
  actor.StartSequence(actor._HitStop());
  actor.StartSequence(actor._After(NextPhysicsStep, "step"));
  actor.StartSequence(actor._After(WaitSeconds(0.05f), "scaled"));
  world.Run(140);
  // Three beats of 42 frames end at 126. Game time moves again from frame 127, so the step comes
  // at 128 and the 0.05 s, three frames, end at 129.
  EXPECT_THAT(notes, ElementsAre("beat 1@42 after 0 steps", "beat 2@84 after 0 steps", "beat 3@126 after 0 steps",
                                 "step@128", "scaled@129"));
}

TEST_F(SequenceTest, AParentResumesInTheStepInWhichItsChildEnds) {
  Actor& actor = NewActor();
  actor.StartSequence(actor._Parent());
  world.Run(5);
  EXPECT_THAT(notes, ElementsAre("inline@1", "started@2", "parent@2"));
}

TEST_F(SequenceTest, EndingItFromWithinTakesEffectAtItsNextWait) {
  const std::pair<const char*, void (*)(Actor&)> interruptions[] = {
      {"stop", [](Actor& actor) { actor.StopAllSequences(); }},
      {"deactivate", [](Actor& actor) { actor.object().SetActive(false); }},
      {"destroy the object", [](Actor& actor) { actor.object().Destroy(); }},
      {"destroy the component", [](Actor& actor) { actor.DestroyComponent(); }},
      {"unload", [](Actor&) { Scenes::Load("workshop/empty"); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    notes.clear();
    Actor& actor = NewActor();
    const RunningSequence run = actor.StartSequence(actor._Interrupted([&] { interrupt(actor); }));
    // Twenty frames outlast the 0.1 s wait, so a sequence that survived would have written its
    // second note.
    world.Run(20);
    EXPECT_THAT(notes, ElementsAre("went on")) << name;
    EXPECT_FALSE(run.running()) << name;
  }
}

TEST_F(SequenceTest, AFaultEndsOneSequenceOnly) {
  Actor& actor = NewActor();
  actor.StartSequence(actor._Interrupted([] { Fail("tripped"); }));
  actor.StartSequence(actor._After(WaitSeconds(0.05f), "other"));
  world.Run(20);
  // "went on" is missing because the error leaves the sequence at the interrupt itself.
  EXPECT_THAT(notes, ElementsAre("other@3"));
  EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("/Actor (Actor): tripped")));
}

TEST_F(SequenceTest, OverRunsFromZeroToExactlyOne) {
  std::vector<float> seen;
  Actor& actor = NewActor();
  actor.StartSequence(Over(0.05f, [&](float t) { seen.push_back(t); }));
  actor.StartSequence(Over(0, [&](float t) { seen.push_back(10 * t); }));
  world.Run(10);
  // 0.05 s is three frames, giving 0, 1/3, 2/3 and 1. A duration of zero calls back once, with 1,
  // which the factor of ten makes visible as 10.
  EXPECT_THAT(seen, ElementsAre(0, 10, testing::FloatNear(1.f / 3, 1e-5), testing::FloatNear(2.f / 3, 1e-5), 1));
}

}  // namespace
