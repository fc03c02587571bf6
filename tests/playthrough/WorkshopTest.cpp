/*
 * Plays two workshop scenes through Playthrough: one pilot takes a course obstacle by obstacle,
 * and then two pilots act in one scene. The steps of the course build on one another, since each
 * starts where the last one left Bobo.
 */
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "support/Playthrough.h"

TEST(Workshop, EveryMoveOfTheCourse) {
  Playthrough play("workshop", {.scene = "workshop/moves"});
  Pilot& bobo = play.bobo;
  bobo.Kick("/Ball");
  bobo.WalkTo(56);
  EXPECT_NEAR(bobo.position().y, 6.5f, 1);
  bobo.WalkTo(77);
  EXPECT_EQ(bobo.body().currentMovementState, NPC::movementEnum::Swim);
  bobo.WalkTo(90);
  bobo.Swing({"/FirstHook", "/SecondHook"}, {123, 0});
  bobo.JumpTo("/Shelf");
  bobo.WalkTo(134);
  bobo.RollTo(145);
  bobo.Unroll();
  bobo.Grab("/PullHook");
  play.WaitUntil("the prize appears", [&] { return play.world.Find("/Prize").active(); });
  bobo.LetGo();
  bobo.Interact("/Prize");
  EXPECT_FALSE(play.world.Find("/Prize").active());
  bobo.WalkTo(0);
}

TEST(Workshop, TwoPlayersMoveAtOnceAndOneKicksTheOther) {
  const std::string scene = R"(
- include: kit/coop
  overrides: {Bobo: {position: [0, 1.5]}, Lulu: {position: [3, 1.5]}}
- {name: Floor, layer: Ground, position: [0, -5], components: {BoxCollider: [100, 10]}}
- name: Raft
  layer: Ground
  tag: ShouldFollow
  position: [-20, 3.5]
  components: {Body: Kinematic, BoxCollider: [3, 1], ConstantVelocity: {rb: ., velocity: [-1.5, 0]}}
)";
  // The scene name resolves to the file passed in beside it, scenes/workshop/pair.yaml, so both
  // strings must change together.
  Playthrough play("workshop-pair", {.scene = "workshop/pair"}, {.files = {{"scenes/workshop/pair.yaml", scene}}});
  play.TakeSeats();
  play.bobo.Kick("/Lulu");
  play.Wait(1);
  // Lulu starts at 3, so the kick has to push her by more than one unit.
  EXPECT_GT(play.lulu.position().x, 4);

  play.Together([&] { play.bobo.JumpTo("/Raft"); }, [&] { play.lulu.WalkTo(20); });
  play.Step(2);
  EXPECT_EQ(play.bobo.body().toFollow.get(), &play.world.Get<engine::Body>("/Raft"));
  EXPECT_NEAR(play.lulu.position().x, 20, 0.5f);

  // From about 20 Lulu cannot reach -40 within 0.5, and her failure must come out of Together
  // although the other script has far longer to wait.
  EXPECT_THROW(play.Together([&] { play.Wait(60); }, [&] { play.lulu.WalkTo(-40, 0.5f); }), engine::GameError);
}
