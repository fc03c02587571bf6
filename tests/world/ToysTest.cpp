/*
 * Builds small scenes from inline text, steps simulated time and checks how bouncers, water,
 * weather and props act on the player. Each test builds its scene first, then moves `bobo`,
 * presses a key or triggers a component, and runs `world` before it reads the outcome. Tests of
 * things that throw or lift share the fixture's height probe.
 */
#include "characters/Arena.h"
#include "characters/interaction/ActionHook.h"
#include "world/props/Contraptions.h"
#include "world/props/Fuse.h"
#include "world/props/Lamp.h"
#include "world/water/WaterCascade.h"
#include "world/water/WaterJet.h"
#include "world/weather/WeatherManager.h"

using namespace engine;

namespace {

class Toys : public Arena {
 protected:
  // Keeps the greatest height seen, the starting one included, so a peak still counts when the
  // player has landed again before the time is up.
  float HighestWithin(float seconds) {
    float highest = position().y;
    for (const float end = Time::now() + seconds; Time::now() < end; world.Run()) {
      highest = std::max(highest, position().y);
    }
    return highest;
  }
};

TEST_F(Toys, EveryBouncerThrowsAPlayerWhoDropsOnIt) {
  // The last name carries a second key: inserted below, it reads `prefab: bouncers/bumper,
  // rotation: 90`, which turns the bumper without a case of its own.
  const std::vector<std::pair<std::string_view, float>> cases{
      {"mushroom", 13}, {"bed", 8}, {"castle", 11}, {"balloon", 8}, {"umbrella", 11.5f}, {"bumper, rotation: 90", 17}};
  for (const auto& [prefab, height] : cases) {
    Build(fmt::format("- {{position: [10, 0], prefab: bouncers/{}}}\n", prefab));
    bobo->Teleport(Vec2(10, 6), false);
    // The least height accepted is 8 - 1.5 = 6.5, above the drop from 6, so a bouncer that does
    // nothing fails.
    EXPECT_NEAR(HighestWithin(2), height, 1.5f) << prefab;
  }
}

TEST_F(Toys, WindAndAKickedFlowerLiftAPlayer) {
  Build("- {prefab: weather/heli_flower, position: [1.5, 0]}\n- {prefab: weather/wind, position: [20, 0]}\n");
  // Being near the flower must not lift the player before the tap.
  EXPECT_LT(HighestWithin(1), 2);
  world.Tap("Action");
  EXPECT_GT(HighestWithin(3), 9);
  world.RunSeconds(3);
  bobo->Teleport(Vec2(20, 4), false);
  EXPECT_GT(HighestWithin(4), 9);
}

TEST_F(Toys, AJetLiftsAPlayerForOneCycle) {
  Build("- {prefab: water/jet}\n");
  WaterJet& jet = world.First<WaterJet>();
  jet.Launch(false);
  EXPECT_NEAR(HighestWithin(3), 9, 2);
  jet.Launch(false);
  world.RunSeconds(1.2f);
  // This is 4.2 seconds after the first launch. Had the second one restarted the cycle, the jet
  // would be only 1.2 seconds into it.
  EXPECT_EQ(jet.CurrentState, WaterJet::WaterJetState::RESTING) << "a launch during the cycle is ignored";
  EXPECT_TRUE(Reaches(State::Walk));
}

TEST_F(Toys, AContinuousJetFollowsItsPlate) {
  Build(R"(- {prefab: switches/plate, position: [10, 0]}
- {prefab: water/jet, position: [20, 0], components: {WaterJet: {BehaviourType: CONTINUOUS, groundButton: /Plate}}}
)");
  const WaterJet& jet = world.First<WaterJet>();
  // Both cases run in one scene, so the second also shows that the jet comes to rest once the
  // player has left the plate.
  for (const auto [x, state] :
       {std::pair(10.f, WaterJet::WaterJetState::PAUSING), {0, WaterJet::WaterJetState::RESTING}}) {
    bobo->Teleport(Vec2(x, 3), false);
    world.RunSeconds(3);
    EXPECT_EQ(jet.CurrentState, state);
  }
}

// Both bumpers list only Chosen, but B lies under Other, so B is hit by a ball that it must not
// throw.
TEST_F(Toys, ABallBumperFiresOnlyItsTargets) {
  Build(R"(- {name: Chosen, prefab: interaction/ball, position: [10, 4]}
- {name: Other, prefab: interaction/ball, position: [20, 4]}
- {name: A, prefab: bouncers/ball_bumper, position: [10, 0], rotation: 90,
   components: {CustomBumper: {targets: [{rb: /Chosen, collider: /Chosen, force: 25}]}}}
- {name: B, prefab: bouncers/ball_bumper, position: [20, 0], rotation: 90,
   components: {CustomBumper: {targets: [{rb: /Chosen, collider: /Chosen, force: 25}]}}}
)");
  EXPECT_TRUE(world.RunUntil([&] { return world.Get<Body>("/Chosen").position().y > 7; }, 3));
  // Read as soon as Chosen has passed 7: Other started at 4 and must have fallen.
  EXPECT_LT(world.Get<Body>("/Other").position().y, 3);
}

TEST_F(Toys, TheCascadeFillsItsPoolUntilAPlayerSwims) {
  Build("- {prefab: water/cascade}\n");
  EXPECT_EQ(bobo->waterCount, 0);
  world.First<ActionHook>().ActivationEvent.Raise(false);
  // An assertion, since the swim check means nothing before the pool is full.
  ASSERT_TRUE(world.RunUntil([&] { return world.First<GrowingWater>().isDone; }));
  EXPECT_TRUE(Reaches(State::Swim));
  bobo->Teleport(Vec2(20, 2));
  world.RunSeconds(1);
  EXPECT_EQ(bobo->waterCount, 0);
}

TEST_F(Toys, AFlashOutlastsItsStormAndTheNightEndsWithTheScene) {
  Build("- {prefab: weather/sunny}\n");
  WeatherManager& weather = world.First<WeatherManager>();
  weather.SwitchState(WeatherManager::WeatherState::THUNDER);
  ASSERT_TRUE(world.RunUntil([&] { return weather.Thunder_Active; }, 16));
  weather.SwitchState(WeatherManager::WeatherState::RAINY);
  // Shortly after the switch the manager must still be enabled to finish its flash; a second later
  // both must be off.
  world.Run(5);
  EXPECT_TRUE(weather.enabled());
  world.RunSeconds(1);
  EXPECT_FALSE(weather.enabled() || weather.Thunder_Active);
  EXPECT_TRUE(WeatherManager::NightKEnabled());
  Build();
  // The night is asked of the class, as `weather` belongs to the scene just replaced.
  EXPECT_FALSE(WeatherManager::NightKEnabled());
}

TEST_F(Toys, PropsAnswerAPassingPlayer) {
  Build(
      "- {prefab: props/lamp, position: [4, 4]}\n- {prefab: props/fuse}\n"
      "- {prefab: props/piano_key, position: [-9, 0.7]}\n");
  world.First<Fuse>().Launch();
  world.Hold("Horizontal");
  world.RunSeconds(1.2f);
  world.Hold("Horizontal", 0);
  EXPECT_GT(world.First<Lamp>().topObject->localPosition().x, 0.3f);
  // The fuse is still burning after 1.2 seconds and must be done after 3.2, at the second check.
  EXPECT_FALSE(world.First<Fuse>().isDone);

  const PianoKey& key = world.First<PianoKey>();
  EXPECT_FALSE(key.isDown);
  bobo->Teleport(Vec2(-9, 3));
  world.RunSeconds(2);
  EXPECT_TRUE(key.isDown);
  EXPECT_TRUE(world.First<Fuse>().isDone);
  bobo->Teleport(Vec2(0, 2));
  EXPECT_TRUE(world.RunUntil([&] { return !key.isDown; }, 2));
}

}  // namespace
