/*
 * Runs particle systems in a test world for set stretches of time and checks births, deaths,
 * trigger and collision events, and pausing. The expected counts follow from rate, burst, duration
 * and lifetime.
 */
#include "engine/render/ParticleSystem.h"

#include "support/TestWorld.h"

namespace {

using namespace engine;

TEST(ParticleSystem, CountsFollowGameTime) {
  TestWorld world;
  world.LoadText("[{name: P, components: {ParticleSystem: {rate: 30, burst: 5, duration: 1, lifetime: 2}}}]");
  auto& particles = world.Get<ParticleSystem>("/P");
  particles.Play();
  // By 1.5 seconds the one second of emission has given 30 and the burst 5, and none has reached
  // its lifetime of 2. At scale 0 nothing ages. Two more seconds of game time make 3.5, past the
  // last death at about 3.
  world.RunSeconds(1.5f);
  EXPECT_NEAR(particles.particleCount(), 35, 1);
  Time::SetScale(0);
  world.RunSeconds(5);
  EXPECT_TRUE(particles.isPlaying());
  Time::SetScale(1);
  world.RunSeconds(2);
  EXPECT_FALSE(particles.isPlaying());
}

TEST(ParticleSystem, DropsEnterTheTriggerOnceAndDieOnTheGround) {
  TestWorld world;
  world.LoadText(R"(
- {name: Floor, layer: Ground, position: [0, -1], components: {BoxCollider: [10, 2]}}
- {name: Pool, layer: Water, position: [0, 2], components: {BoxCollider: {size: 2, trigger: true}}}
- name: P
  position: [0, 6]
  components: {ParticleSystem: {lifetime: 9, acceleration: [0, -20], collidesWith: Ground, triggerVolume: /Pool}})");
  auto& particles = world.Get<ParticleSystem>("/P");
  int entered = 0;
  std::vector<Vec2> landings;
  particles.onTrigger.Add([&](int count) { entered += count; });
  particles.onCollision.Add([&](Vec2 point) { landings.push_back(point); });
  particles.Emit(3);
  world.RunSeconds(2);
  // Each drop spends several steps inside the pool, between heights 3 and 1, yet is counted once.
  // The floor's top is at height 0, where the drops land.
  EXPECT_EQ(entered, 3);
  ASSERT_EQ(landings.size(), 3);
  EXPECT_NEAR(landings[0].y, 0, 1e-3);
  EXPECT_EQ(particles.particleCount(), 0);
}

TEST(ParticleSystem, APauseHoldsParticlesAndChildrenUntilTheNextPlay) {
  TestWorld world;
  world.LoadText(R"(
- name: P
  components: {ParticleSystem: {rate: 10, lifetime: 3, speed: 2}}
  children: [{name: C, components: {ParticleSystem: {rate: 10, lifetime: 3, speed: 2}}}])");
  auto& particles = world.Get<ParticleSystem>("/P");
  auto& child = world.Get<ParticleSystem>("/P/C");
  particles.Play();
  world.RunSeconds(1);
  const int count = particles.particleCount();
  const Bounds spread = particles.localBounds();
  particles.Pause();
  world.RunSeconds(5);
  EXPECT_EQ(particles.particleCount(), count) << "none is born and none dies";
  EXPECT_EQ(particles.localBounds().max, spread.max) << "nor does any move";
  EXPECT_TRUE(child.paused());
  particles.Play();
  world.RunSeconds(4);
  EXPECT_FALSE(child.paused());
  // Four seconds exceed the lifetime of 3, so births and deaths balance at 10 * 3.
  EXPECT_NEAR(particles.particleCount(), 30, 1) << "playing again, the held ones age and die";
}

}  // namespace
