#include <gmock/gmock.h>

#include "characters/Arena.h"
#include "characters/interaction/KickModule.h"
#include "engine/content/Problems.h"
#include "engine/physics/Body.h"
#include "events/Beats.h"

using namespace engine;

namespace {

class Beats : public Arena {};

// The story's scripted kicks (the forest's pine cone, the music house's klaxon) wait on the target's counter: a kick
// that misses must be tried again, or the scene waits for ever with the controls off.
TEST_F(Beats, AScriptedKickThatMissesIsTriedAgainUntilItLands) {
  Build("- {name: Ball, prefab: interaction/ball, position: [30, 0.6]}\n");
  KickModule& ball = world.Get<KickModule>("/Ball/Kickable");
  const RunningSequence kicking =
      bobo->StartSequence(Bobolulu::Event::KickUntilItCounts(bobo, &ball, [&ball] { return ball.kickedCount; }));
  world.RunSeconds(1);
  ASSERT_EQ(ball.kickedCount, 0) << "far out of reach";
  ASSERT_TRUE(kicking.running());

  world.Get<Body>("/Ball").SetPosition({1.5f, 0.6f});
  ASSERT_TRUE(world.RunUntil([&] { return !kicking.running(); }, 4));
  EXPECT_EQ(ball.kickedCount, 1);
}

// An event checks at load the very lines it says: each is named once, where it is added.
TEST_F(Beats, AnEventsLinesAreCheckedAgainstTheSheetsTheyNameAsTheyAreAdded) {
  Build("");
  Bobolulu::Event::EventLines lines;
  const dialogueSegment lost = lines.Add("noSuchLine");
  const dialogueSegment known = lines.Add("angry", dialogueType::Common);
  EXPECT_EQ(lost, (dialogueSegment{"noSuchLine", dialogueType::SceneSpecific}));
  EXPECT_EQ(known.dialType, dialogueType::Common);
  Problems problems(SourceLine{});
  lines.Validate(bobo->object(), problems);
  EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::HasSubstr("'noSuchLine'")));
}

}  // namespace
