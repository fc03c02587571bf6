#include "characters/Arena.h"
#include "characters/interaction/KickModule.h"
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

}  // namespace
