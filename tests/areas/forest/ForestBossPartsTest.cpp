/*
 * Tries the parts of the forest boss fight one at a time in a small arena, without the fight
 * itself. Cones are built from text, lit by a direct call or a kick, and followed through their
 * states until they have blown up. The slow motion and the saw's rotation are checked as plain
 * numbers. Last, a robot with faulty animations must report what is wrong as soon as it is built.
 */
#include "areas/forest/ExplosivePineCone.h"
#include "areas/forest/Forest_BossManager.h"
#include "areas/forest/GiantRobot_CircularSaw.h"
#include "characters/Arena.h"
#include "characters/interaction/KickModule.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

/// A cone resting on the floor with a crate beside it, and one of its own kind further off.
constexpr const char* coneAndCrates = R"(
- name: Cone
  layer: RigidbodyNotWalkable
  position: [4, 0.5]
  components:
    Body: {mass: 0.3}
    CircleCollider: 0.4
    ExplosivePineCone: {rb: ., collido: ., meshRendo: Mesh, meshTransform: Mesh, explosionLayers: [Ground, RigidbodyNotWalkable],
                        PreExplosion_Duration: 0.5, AllowKick: false}
  children: [{name: Mesh, components: {MeshRenderer: {mesh: shapes/circle, material: village.ink}}}]
- {name: Crate, layer: RigidbodyNotWalkable, position: [6, 0.5], components: {Body: {mass: 1}, BoxCollider: [1, 1]}}
- {name: FarCrate, layer: RigidbodyNotWalkable, position: [12, 0.5], components: {Body: {mass: 1}, BoxCollider: [1, 1]}}
)";

class ForestBossPartsTest : public Arena {
 protected:
  // Both helpers look the object up by its path at each call, so Build must have run before.
  ExplosivePineCone& cone() { return world.Get<ExplosivePineCone>("/Cone"); }
  Body& crate(const char* name) { return world.Get<Body>(name); }
};

TEST_F(ForestBossPartsTest, ALitFuseSwellsThenBlowsTheNearCrateAwayAndPutsTheConeAway) {
  Build(coneAndCrates);
  using State = ExplosivePineCone::PineConeState;
  // The cone is built with AllowKick false, so this kick must leave it waiting, and only
  // DelayedExplosion below lights it.
  cone().OnKicked(nullptr, {0, 0}, {1, 0});
  world.Run();
  EXPECT_EQ(cone().CurrentState, State::WAITING) << "this cone refuses kicks";

  cone().DelayedExplosion();
  ASSERT_TRUE(world.RunUntil([&] { return cone().CurrentState == State::PREEXPLOSION; }, 2));
  // The largest size is kept because the mesh may be smaller again by the time the explosion is
  // noticed.
  float swollen = 1;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        swollen = std::max(swollen, world.Find("/Cone/Mesh").transform().localScale().x);
        return cone().hasExploded;
      },
      2));
  EXPECT_FLOAT_EQ(swollen, 1.75f);
  world.Run(2);
  EXPECT_EQ(cone().CurrentState, State::RESTING);
  EXPECT_FALSE(cone().enabled());
  // The crate stands 2 to the right of the cone and is thrown further right. The other one, 8
  // away, must not stir at all.
  EXPECT_GT(crate("/Crate").velocity().x, 1);
  EXPECT_EQ(crate("/FarCrate").velocity().x, 0) << "beyond the radius";
  EXPECT_FALSE(cone().rb->simulated());
  EXPECT_FALSE(cone().meshRendo->enabled());

  // An exploded cone is put away rather than destroyed, so Reset must undo it fully: waiting, not
  // exploded, and a dynamic body that is simulated again.
  cone().Reset();
  EXPECT_EQ(cone().CurrentState, State::WAITING);
  EXPECT_FALSE(cone().hasExploded);
  EXPECT_TRUE(cone().rb->simulated());
  EXPECT_EQ(cone().rb->type(), BodyType::Dynamic);
}

TEST_F(ForestBossPartsTest, AKickLightsTheFuseOfAConeThatAllowsIt) {
  Build(R"(
- name: Cone
  prefab: forest/pine_cone
  position: [3, 0.6]
  components: {ExplosivePineCone: {explosionLayers: [Ground, RigidbodyNotWalkable]}})");
  ExplosivePineCone& kickable = cone();
  // The kick is handed straight to the module with Bobo's first leg and the cone's own position,
  // so Bobo needn't walk up and aim.
  kickable.km->CollisionWithKick(bobo.get(), *bobo->legSystem->legs[0], kickable.rb->position());
  EXPECT_EQ(kickable.CurrentState, ExplosivePineCone::PineConeState::GOINGUP);
  EXPECT_TRUE(kickable.enabled());
  EXPECT_TRUE(world.RunUntil([&] { return kickable.hasExploded; }, 5)) << "it comes down, swells and blows";
}

TEST_F(ForestBossPartsTest, TimeSlowsAsTheConeNearsThePlayer) {
  Build();
  // No scene is needed: the scale is worked out from the two ranges and the distance.
  Forest_BossManager fight;
  struct Case {
    float minRange, maxRange, distance, scale;
  };
  // The scale runs from 0.1875 at minRange to 1 at maxRange and stays there beyond them. At 6.5,
  // halfway from 3 to 10, it is 0.1875 + 0.8125 / 2 = 0.59375. Two equal ranges leave nothing to
  // divide by and must give the slowest scale, even at a distance of 40.
  for (const Case& each : {Case{3, 10, 2, 0.1875f}, Case{3, 10, 3, 0.1875f}, Case{3, 10, 6.5f, 0.59375f},
                           Case{3, 10, 10, 1}, Case{3, 10, 40, 1}, Case{5, 5, 40, 0.1875f}}) {
    fight.minRange = each.minRange;
    fight.maxRange = each.maxRange;
    EXPECT_FLOAT_EQ(fight.SlowMotionScale(each.distance), each.scale) << each.distance;
  }
}

TEST_F(ForestBossPartsTest, ASawThatTurnsBackwardsWrapsPastAFullTurn) {
  Build(R"(
- name: Saw
  position: [0, 3]
  components:
    MeshRenderer: {mesh: shapes/circle, material: village.ink}
    VisibilityDetector: {}
    GiantRobot_CircularSaw: {SawTransform: ., vd: ., speed: -20})");
  GiantRobot_CircularSaw& saw = world.Get<GiantRobot_CircularSaw>("/Saw");
  ASSERT_TRUE(saw.enabled()) << "it turns while it can be seen";
  const float from = saw.CurrentRotation.z;
  world.Run(19);
  // 19 frames at -20 make -380 degrees. One full turn is added back, which leaves the saw 20
  // degrees behind its start.
  EXPECT_NEAR(saw.CurrentRotation.z, from - 380 + 360, 1e-3);
}

TEST_F(ForestBossPartsTest, AnAttackThatNeverSaysItIsOverIsAContentError) {
  // The fight waits for FinishAttack after every attack: a clip without it would hold the fight for ever.
  Build(R"(
- name: Robot
  components:
    Animator:
      initial: idle
      states:
        idle: {}
        chop: {clip: {length: 1, events: [{time: 1, target: ., action: Forest_BossRobot.FinishAttack}]}, next: idle}
        lift: {clip: {length: 1}, next: rest}
        rest: {clip: {length: 1, events: [{time: 1, target: ., action: Forest_BossRobot.FinishAttack}]}, next: idle}
        stuck: {clip: {length: 1}, next: idle}
      transitions:
        - {to: chop, trigger: SAW_LEFT}
        - {to: lift, trigger: SAW_RIGHT}
        - {to: stuck, trigger: SAWS_LEFT}
        - {to: idle, trigger: HIT}
    Forest_BossRobot:
      animator: .
      sawCollider: Saw
      autoJuicer: Saw
      Particles_Left: Saw
      Particles_Right: Saw
      transform_SFXPos: .
      transform_sawPos: .
      transform_clueLeft: .
      transform_clueRight: .
  children:
    - {name: Saw, components: {CircleCollider: {radius: 1, trigger: true}, ParticleSystem: {}, AutoJuicer: {}}})");
  // 'chop' calls FinishAttack itself, and 'lift' passes because the state after it does. 'stuck'
  // goes back to idle without a call. The other two faults are triggers that have no transition
  // here. ElementsAre allows no further fault and fixes their order.
  EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::HasSubstr("'stuck' never calls FinishAttack"),
                                                       testing::HasSubstr("no transition on 'SAWS_RIGHT'"),
                                                       testing::HasSubstr("no transition on 'DESTROY'")));
}

}  // namespace
