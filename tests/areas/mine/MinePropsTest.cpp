/*
 * Tests the mine's props, mostly in small scenes written as text and driven through their
 * switches. Barrel and pin share one scene, eyes and wagons another, and every test builds its own
 * copy before it touches anything. The platforms' step along their loop is tested as a pure
 * function, with no world at all. Where a prop moves or burns, the test first catches it part way
 * and then waits for the end state.
 */
#include "areas/mine/Mine_Props.h"
#include "areas/mine/Mine_Wagon.h"
#include "characters/Arena.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "npcs/Villager.h"
#include "world/props/Fuse.h"
#include "world/switches/BaseButton.h"

using namespace engine;

namespace {

/// A switch, a barrel with a short fuse behind it, a pin that a second switch lifts, and a mark that the barrel's
/// already-blown state switches on.
constexpr const char* barrelAndPin = R"(
- {name: Switch, components: {BaseButton: {}}}
- {name: PinSwitch, components: {BaseButton: {}}}
- {name: Told, active: false}
- name: Barrel
  prefab: mine/barrel
  position: [8, 0]
  components: {Mine_ExplosiveBarrel: {button: /Switch, PuzzleID: 900, callback_instant: {target: /Told, action: SetActive, argument: true}}}
  overrides: {Fuse: {position: [-1.5, 0, -0.1], scale: [0.25, 1]}}
- name: Pin
  prefab: mine/pin
  position: [14, 0]
  components: {Mine_Blocker: {lever: /PinSwitch, pin_UP: Up, pin_DOWN: Down, speed: 2}}
  children: [{name: Up, position: [0, 20]}, {name: Down, position: [0, 10]}]
)";

class MinePropsTest : public Arena {
 protected:
  // These helpers look the object up anew at each call, so they stay right after a second Build in
  // the same test, where a stored reference would still mean the earlier scene's object.
  Mine_ExplosiveBarrel& barrel() { return world.Get<Mine_ExplosiveBarrel>("/Barrel"); }
  Mine_Blocker& pin() { return world.Get<Mine_Blocker>("/Pin"); }
  BaseButton& button(const char* path) { return world.Get<BaseButton>(path); }
};

TEST_F(MinePropsTest, AFusedBarrelBlowsOnceIsSavedAndStaysOutOfTheWay) {
  Build(barrelAndPin);
  button("/Switch").TurnIt_ON(false);
  world.Run();
  ASSERT_TRUE(barrel().fuse->enabled() || !barrel().fuse->isDone) << "the fuse burns first";
  EXPECT_FALSE(barrel().hasExploded);
  button("/Switch").TurnIt_ON(false);  // a second push while it burns changes nothing
  // The limit of 5 s covers the fuse's burning time, and the explosion's effects are read only
  // after it.
  ASSERT_TRUE(world.RunUntil([&] { return barrel().hasExploded; }, 5));
  EXPECT_FALSE(barrel().collido->enabled());
  // 900 is the PuzzleID given to the barrel in the scene text, and the two must be changed
  // together.
  EXPECT_TRUE(DataManager::GetPuzzle(900));

  // What a later visit does with the saved flag.
  Build(barrelAndPin);
  // Called directly on a fresh barrel whose switch was never pushed, so everything checked below
  // comes from this one call. Told starts inactive and can only have been switched on by
  // callback_instant.
  barrel().InstantExplode();
  EXPECT_TRUE(barrel().hasExploded);
  EXPECT_FALSE(barrel().meshRenderer->enabled());
  EXPECT_FALSE(barrel().collido->enabled()) << "an invisible barrel must not still bar the way";
  EXPECT_TRUE(world.Find("/Told").active());
  EXPECT_TRUE(barrel().fuse->isDone);
}

TEST_F(MinePropsTest, APinRisesToItsTopAndTurnsBackWhenClosedOnTheWay) {
  Build(barrelAndPin);
  Body& body = *pin().rb;
  // The Down mark is at height 10 and Up at 20. The pin itself is placed at 0, so this also shows
  // that it moves to its closed place at the start.
  EXPECT_NEAR(body.position().y, 10, 0.01f) << "closed";
  button("/PinSwitch").TurnIt_ON(false);
  world.RunSeconds(0.2f);
  // 0.2 s is short enough to catch the pin on its way. Without a value strictly between 0 and 1
  // the test would not cover turning back in mid-travel.
  const float partWay = pin().CurrentLerp;
  EXPECT_GT(partWay, 0);
  EXPECT_LT(partWay, 1);
  button("/PinSwitch").TurnIt_OFF(false);
  ASSERT_TRUE(world.RunUntil([&] { return !pin().isMoving(); }, 3));
  // Compared exactly, here and with 1 below, so the lerp has to land on its end values and not
  // merely come close.
  EXPECT_EQ(pin().CurrentLerp, 0);
  EXPECT_NEAR(pin().rb->position().y, 10, 0.01f);

  button("/PinSwitch").TurnIt_ON(false);
  ASSERT_TRUE(world.RunUntil([&] { return !pin().isMoving(); }, 3));
  EXPECT_EQ(pin().CurrentLerp, 1);
  EXPECT_NEAR(pin().rb->position().y, 20, 0.01f);
  EXPECT_NEAR(pin().lineRenderer->points[1].y, 20, 0.01f) << "the rope's end follows the pin";
}

// The two wagons name each other as linkedWagon, so a ride from Here at x 6 ends at There at x 40.
// The villager stands near the first wagon to serve as a rider who must be refused.
constexpr const char* eyesAndWagons = R"(
- {name: Eyes, prefab: mine/eyes, position: [3, 2, 4]}
- name: Here
  prefab: mine/wagon
  position: [6, 0]
  components: {Mine_Wagon: {linkedWagon: /There, pos_wagon_normal: Rest, pos_wagon_enRoute: Away}}
  children: [{name: Rest, position: [0, 0]}, {name: Away, position: [-6, 0]}]
- name: There
  prefab: mine/wagon
  position: [40, 0]
  components: {Mine_Wagon: {linkedWagon: /Here, pos_wagon_normal: Rest, pos_wagon_enRoute: Away}}
  children: [{name: Rest, position: [0, 0]}, {name: Away, position: [6, 0]}]
- {name: Villager, prefab: forest/folk/scout, position: [9, 1.4]}
)";

TEST_F(MinePropsTest, EyesThatOpenForAPlayerCloseAtTheirNextBlinkOnceOffScreen) {
  Build(eyesAndWagons);
  auto& eyes = world.Get<Mine_WormsEyes>("/Eyes");
  ASSERT_TRUE(eyes.enabled()) << "Bobo stands in their box from the start";
  EXPECT_TRUE(eyes.rendo->enabled());
  bobo->Teleport({80, 1.5f});
  world.RunSeconds(0.5f);
  // The eyes must be out of view before the wait starts, since they stay open for as long as they
  // are seen.
  ASSERT_FALSE(eyes.rendo->isVisible());
  // The limit is the longest gap between blinks, 3 s, plus a little slack.
  ASSERT_TRUE(world.RunUntil([&] { return !eyes.enabled(); }, 3.2f)) << "a blink is due within 3 s";
  EXPECT_FALSE(eyes.rendo->enabled());
}

TEST_F(MinePropsTest, OnlyTheFirstPlayerRidesAWagon) {
  Build(eyesAndWagons);
  auto& wagon = world.Get<Mine_Wagon>("/Here");
  wagon.Launch(&world.Get<Villager>("/Villager"), 0);
  // Thirty frames give a wrongly accepted villager time to start the ride, whereas the player's
  // own launch below has to show after a single frame.
  world.Run(30);
  EXPECT_FALSE(wagon.isRiding);
  wagon.Launch(bobo.get(), 0);
  world.Run();
  EXPECT_TRUE(wagon.isRiding);
  ASSERT_TRUE(world.RunUntil([&] { return !wagon.isRiding; }, 10));
  EXPECT_NEAR(position().x, 40, 1.5f) << "he gets out of the other wagon";
}

TEST(MineRing, PlatformsWrapRoundTheLoopEitherWay) {
  // A square with sides of 4, listed so that a positive speed goes up, right, down and back left.
  // The indexes in the cases refer to this order.
  const std::vector<Vec2> loop{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  struct Case {
    Vec2 at;
    int target;
    float speed;
    int nextTarget;
    Vec2 velocity;
  };
  // At speed 10 and a step of 0.02 s a platform covers 0.2. From (0.1, 0) to node 0 only 0.1 is
  // left, so the velocity is cut to 0.1 / 0.02 = 5 to land on the node exactly, and the next
  // target is chosen in the same step. The sign of the speed decides only which node follows, so
  // the backward case still moves towards its current target.
  const Case cases[] = {
      {{0, 1}, 1, 10, 1, {0, 10}},          // on its way up the first side
      {{0.1f, 0}, 0, 10, 1, {-5, 0}},       // reaches the first node and heads for the second
      {{4, 0.05f}, 3, 10, 0, {0, -2.5f}},   // the last node wraps round to the first
      {{0, 0.05f}, 0, -10, 3, {0, -2.5f}},  // backwards, the first wraps round to the last
      {{0, 4}, 1, 10, 2, {0, 0}},           // already there: no motion, the next node is chosen
  };
  for (const Case& c : cases) {
    // Step changes the target through its argument, so it is given a copy and the case stays
    // intact for the comparison.
    int target = c.target;
    const Vec2 v = Mine_MechanicalPlatforms::Step(c.at, loop, target, c.speed, 0.02f);
    EXPECT_EQ(target, c.nextTarget) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(v.x, c.velocity.x, 0.01f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(v.y, c.velocity.y, 0.01f) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
