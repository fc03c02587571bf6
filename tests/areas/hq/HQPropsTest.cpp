/*
 * Checks three props, each in a small scene of its own: a table-top town that flies apart under
 * the player, a capsule with swinging doors beside a screen that cycles pictures, and a lift's
 * sounds. The town is broken by real input, walking and jumping, while the others are driven by
 * direct calls or by moving them into view. Timings are chosen against the durations written in
 * the scene text, so the two have to be changed together.
 */
#include "areas/hq/HQ_Props.h"
#include "characters/Arena.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/sound/SoundSystem_SFXPlayer.h"

using namespace engine;

namespace {

constexpr const char* mockup = R"(
- {name: Mockup, prefab: hq/town_mockup, position: [8, 0]}
)";

class HQPropsTest : public Arena {
 protected:
  HQ_TownMockup& town() { return world.Get<HQ_TownMockup>("/Mockup"); }
  // The greatest speed among the pieces, or 0 if there are none. A high value proves that
  // something flies, a low one that everything lies still.
  float FastestPiece() {
    float fastest = 0;
    for (const auto& piece : town().rbs) fastest = std::max(fastest, glm::length(piece->velocity()));
    return fastest;
  }
};

TEST_F(HQPropsTest, TheTownMockupBreaksOnlyWhenAPlayerGetsUpOnItAndOnlyOnce) {
  Build(mockup);
  world.Hold("Horizontal");
  world.RunSeconds(2);
  world.Hold("Horizontal", 0);
  ASSERT_LT(position().x, 4.5f) << "the table stops him";
  EXPECT_FALSE(town().isDone) << "walking into the table's side breaks nothing";

  world.Hold("Horizontal");
  world.Hold("Jump");
  ASSERT_TRUE(world.RunUntil([&] { return town().isDone; }, 3)) << "he gets up onto it";
  world.Hold("Jump", 0);
  world.Hold("Horizontal", 0);
  // Checked before another frame runs: the pieces must be loose as soon as isDone is set.
  for (const auto& piece : town().rbs) EXPECT_EQ(piece->type(), BodyType::Dynamic);
  world.Run();
  EXPECT_GT(FastestPiece(), 5) << "the houses fly";

  // Off and back on once they lie still: nothing flies again.
  world.Hold("Horizontal");
  world.RunSeconds(2.5f);
  world.Hold("Horizontal", -1);
  world.RunSeconds(0.6f);
  world.Hold("Horizontal", 0);
  world.RunSeconds(3);
  // The pieces must lie still before he jumps back on, or the last check would measure what is
  // left of the first break.
  ASSERT_LT(FastestPiece(), 1);
  world.Hold("Jump");
  world.RunSeconds(0.5f);
  world.Hold("Jump", 0);
  world.RunSeconds(0.2f);
  // The bound leaves some room for nudges but stays well under the 5 that a real break has to
  // exceed.
  EXPECT_LT(FastestPiece(), 3);
}

/// A capsule with its doors and frosted mask, and a screen of three pictures, both out of sight at first.
constexpr const char* labProps = R"(
- name: Capsule
  position: [4, 2]
  components:
    HQ_HybridCage: {doorL: DoorL, doorR: DoorR, mask_meshRenderer: Mask, duration: 1}
  children:
    - {name: DoorL, position: [-0.5, 0]}
    - {name: DoorR, position: [0.5, 0]}
    - {name: Mask, components: {MeshRenderer: {mesh: shapes/square, color: "#ffffff"}}}
- name: Screen
  position: [300, 2]
  components:
    SpriteRenderer: {sprite: shapes/square}
    VisibilityDetector: {}
    HQ_ScreenAnimation: {spriteRenderer: ., vd: ., delay: 0.5, sprites: [shapes/square, shapes/circle, shapes/glow]}
)";

TEST_F(HQPropsTest, ACapsuleClosedHalfWayOpenSwingsBackFromWhereItStands) {
  Build(labProps);
  HQ_HybridCage& capsule = world.Get<HQ_HybridCage>("/Capsule");
  // The left door's turn about the y axis, in degrees: 0 shut and 90 open.
  const auto swing = [&] { return capsule.doorL->localEuler().y; };
  EXPECT_FALSE(capsule.isOpen);
  EXPECT_TRUE(capsule.mask_meshRenderer->enabled());

  capsule.Open();
  world.RunSeconds(0.5f);
  const float halfWay = swing();
  EXPECT_GT(halfWay, 5);
  EXPECT_LT(halfWay, 85);
  capsule.Close();
  world.Run(3);
  EXPECT_LT(swing(), halfWay) << "it turns back at once, without a leap";
  // After three frames the door has turned back by less than 10 degrees, which rules out a jump to
  // fully open or fully shut before the closing starts.
  EXPECT_GT(swing(), halfWay - 10);
  // The component switches itself off when the doors stop, so enabled() tells when a swing is
  // over. Half a second of opening should need no more than that to undo, well inside the 1 s
  // limit.
  ASSERT_TRUE(world.RunUntil([&] { return !capsule.enabled(); }, 1)) << "no longer than the way it came";
  EXPECT_NEAR(swing(), 0, 0.1f);
  EXPECT_TRUE(capsule.mask_meshRenderer->enabled()) << "shut, the glass stays frosted";

  capsule.Open();
  ASSERT_TRUE(world.RunUntil([&] { return !capsule.enabled(); }, 1.5f));
  EXPECT_NEAR(swing(), 90, 0.1f);
  EXPECT_FALSE(capsule.mask_meshRenderer->enabled()) << "open, the mask is gone";
}

TEST_F(HQPropsTest, AScreenFlipsOnlyInViewAndHoldsItsPictureOneDelayOnComingIntoView) {
  Build(labProps);
  HQ_ScreenAnimation& screen = world.Get<HQ_ScreenAnimation>("/Screen");
  // Long enough for four flips at 0.5 s each, which would leave the index at 1 (4 modulo 3), so a
  // screen that ran out of sight couldn't pass by wrapping back to 0.
  world.RunSeconds(2);
  EXPECT_EQ(screen.currentIndex, 0) << "out of sight nothing flips";

  screen.transform().SetPosition({3, 2, 0});
  world.RunSeconds(0.4f);
  EXPECT_EQ(screen.currentIndex, 0) << "a full delay after coming into view";
  world.RunSeconds(0.2f);
  EXPECT_EQ(screen.currentIndex, 1);
  // In view for 1.6 s by now, so it has flipped at 0.5, 1 and 1.5 s: 0 to 1, to 2, and round to 0.
  world.RunSeconds(1);
  EXPECT_EQ(screen.currentIndex, 0) << "round past the last picture";
  EXPECT_EQ(screen.spriteRenderer->sprite, screen.sprites[0]);
}

constexpr const char* lift = R"(
- name: Lift
  position: [3, 2]
  components:
    HQ_Warehouse_PopcornMachine: {SFX_StairliftUp: warehouse/lift_up, SFX_StairliftDown: warehouse/lift_down,
                                  SFX_StairliftStop: warehouse/lift_stop, transform_stairliftTarget: .}
)";

TEST_F(HQPropsTest, TheLiftsStopCutsTheRunningSoundAndForgetsIt) {
  Build(lift);
  HQ_Warehouse_PopcornMachine& machine = world.Get<HQ_Warehouse_PopcornMachine>("/Lift");
  machine.Launch_Stop();
  EXPECT_FALSE(machine.SFX_Player) << "with nothing running, only the clunk";

  machine.Launch_Up();
  world.Run();
  // A reference of the test's own, because the machine clears its SFX_Player on stopping and the
  // old player still has to be asked whether it plays.
  const Ref<SoundSystem_SFXPlayer> running = machine.SFX_Player;
  ASSERT_TRUE(running && running->isPlaying());
  machine.Launch_Stop();
  EXPECT_FALSE(running->isPlaying());
  EXPECT_FALSE(machine.SFX_Player);
}

}  // namespace
