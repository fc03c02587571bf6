/*
 * Puts the kart and the roadside figures around it into small scenes built from text, and checks
 * how they behave as the world runs. Build joins a common ground and camera with the objects a
 * test names, and tests that try several cases build the scene again for each. The kart is driven
 * by held actions or a virtual pad and judged by position, heading and velocity. Birds and signs
 * are tested with a mere trigger sphere in the kart's place, moved near and away by hand. Many
 * waits are tied to the timing of the figures' own periodic checks.
 */
#include "minigames/kart/BoboKart_Kart.h"

#include "characters/face/NewMouth.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body3D.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/kart/BoboKart_Bird.h"
#include "minigames/kart/BoboKart_Keeper.h"
#include "minigames/kart/BoboKart_Popup.h"
#include "minigames/kart/BoboKart_Villager.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"

using namespace engine;

namespace {

using BirdState = BoboKart_Bird::BoboKart_BirdStates;
using PopupState = BoboKart_Popup::PopupState;

/// Flat ground, a camera looking along +z from the south, and what the test places.
struct KartTest : testing::Test {
  // The objects are appended to a YAML list, so their text has to start with list items at the
  // same indentation.
  void Build(const std::string& objects) {
    world.LoadText(R"(
- include: kit/services
- {name: Camera, position: [0, 3, -12], components: {Camera: {orthographic: false, fieldOfView: 55}}}
- {name: Ground, layer: Ground, components: {HeightField: {size: 60, cells: 12}}}
)" + objects);
  }
  // Looked up anew on each call, because a later Build replaces the objects and a kept reference
  // would point to a kart that is gone.
  BoboKart_Kart& kart() { return world.Get<BoboKart_Kart>("/Kart"); }
  Transform& Place(std::string_view path) { return world.Find(path).transform(); }

  TestWorld world;
};

TEST_F(KartTest, OnFlatGroundEachWheelCarriesAQuarterOfTheWeight) {
  Build("- {name: Kart, prefab: kart/kart, position: [0, 0, 0]}");
  // Gives the suspension time to stop swinging, as the forces equal the weight only at rest.
  world.RunSeconds(4);
  const Body3D& body = world.Get<Body3D>("/Kart");
  const float weight = body.mass * 36 * body.gravityScale;
  for (const BoboKart_Kart::Wheel* wheel : {&kart().wheel_FL, &kart().wheel_FR, &kart().wheel_BL, &kart().wheel_BR}) {
    EXPECT_TRUE(wheel->isTouchingGround);
    // The ratio times the full suspension force is what a wheel pushes with. The four have to add
    // up to the weight, and on flat ground they share it evenly.
    EXPECT_NEAR(wheel->suspensionRatio * kart().suspension_force, weight / 4, 0.01f);
    EXPECT_NEAR(wheel->contactNormal.y, 1, 1e-5f);
    // The visible wheel sits on the ground under its ray.
    EXPECT_NEAR(wheel->transform->position().y, kart().wheel_radius, 0.01f);
  }
  EXPECT_NEAR(glm::length(body.velocity()), 0, 0.01f);
}

// One row of the driving table: the actions held together, and the direction expected of the
// result. Only signs are compared, with 0 for no notable movement, so tuning the kart's speed
// leaves the table valid.
struct Drive {
  const char* name;
  std::vector<std::pair<const char*, float>> held;
  int ahead;  ///< The sign of how far it goes along its first heading.
  int turn;   ///< Of how far its heading turns towards +x.
};

TEST_F(KartTest, TheThrottlePushesAlongTheHeadingAndSteeringTurnsOnlyWithIt) {
  // In the last row the kart backs up with the stick to the right, so its heading swings towards
  // -x, the opposite of driving forward.
  const Drive drives[] = {
      {"throttle", {{"Vertical", 1}}, 1, 0},
      {"steering alone", {{"Horizontal", 1}}, 0, 0},
      {"throttle and steering right", {{"Vertical", 1}, {"Horizontal", 1}}, 1, 1},
      {"reverse and steering right", {{"Vertical", -1}, {"Horizontal", 1}}, -1, -1},
  };
  for (const Drive& drive : drives) {
    SCOPED_TRACE(drive.name);
    Build("- {name: Kart, prefab: kart/kart, position: [0, 0, 0]}");
    world.RunSeconds(1);
    // Taken after a second of settling, so the drop onto the wheels is not counted as driving.
    const Vec3 start = Place("/Kart").position();
    for (const auto& [action, value] : drive.held) world.Hold(action, value);
    world.RunSeconds(1.5f);
    // Held actions are released here so that the next row starts with a neutral stick.
    for (const auto& [action, value] : drive.held) world.Hold(action, 0);
    // The kart starts out facing +z, so the change in z is the way ahead, and the x of its forward
    // vector shows the turn.
    const float ahead = Place("/Kart").position().z - start.z, turned = Place("/Kart").forward().x;
    // Less than 0.1 units counts as standing still, and below, a forward x under 0.05, about 3
    // degrees, counts as straight.
    EXPECT_EQ(std::abs(ahead) < 0.1f ? 0 : Sign(ahead), drive.ahead) << ahead;
    EXPECT_EQ(std::abs(turned) < 0.05f ? 0 : Sign(turned), drive.turn) << turned;
  }
}

TEST_F(KartTest, OnAControllerTheJumpButtonDrivesOnAndTheRollButtonBack) {
  Build("- {name: Kart, prefab: kart/kart, position: [0, 0, 0]}");
  VirtualPad pad;
  world.RunSeconds(1);
  const auto drivenBy = [&](SDL_GameControllerButton button) {
    const float from = Place("/Kart").position().z;
    pad.Press(button);
    world.RunSeconds(1.5f);
    pad.Press(button, false);
    // A second without input lets the kart slow down before the other button is tried. The way it
    // rolls meanwhile is part of the result.
    world.RunSeconds(1);
    return Place("/Kart").position().z - from;
  };
  EXPECT_GT(drivenBy(SDL_CONTROLLER_BUTTON_A), 1);
  EXPECT_TRUE(kart().usingGamepad);
  EXPECT_LT(drivenBy(SDL_CONTROLLER_BUTTON_B), -1);
}

TEST_F(KartTest, InTheAirTheThrottleStillPushesAlongTheKartsOwnForward) {
  // Gives the velocity gained in a single step from rest, high above the ground, at the given
  // throttle. The scene is built anew each time, so two calls differ in the throttle alone.
  const auto velocityAfterAStep = [&](float throttle) {
    Build("- {name: Kart, prefab: kart/kart, position: [0, 0, 0], rotation: [-30, 20, 0], without: [OnGround]}");
    Place("/Kart").SetPosition({0, 40, 0});
    world.Hold("Vertical", throttle);
    world.Run(2);
    // Clears what the fall has added so far, so that one step's change is all that is measured.
    world.Get<Body3D>("/Kart").SetVelocity(Vec3(0));
    world.Run(1);
    return world.Get<Body3D>("/Kart").velocity();
  };
  // Subtracting the run without throttle removes gravity and leaves the push. The two calls may
  // run in either order, which does not matter as both build the same scene.
  const Vec3 pushed = velocityAfterAStep(1) - velocityAfterAStep(0);
  EXPECT_TRUE(std::ranges::none_of(std::array{&kart().wheel_FL, &kart().wheel_BR},
                                   [](const auto* wheel) { return wheel->isTouchingGround; }));
  EXPECT_GT(glm::dot(glm::normalize(pushed), Place("/Kart").forward()), 0.999f);
  // The kart is pitched up by 30 degrees, so its forward has a y near 0.5. The push therefore
  // really points upwards and is not flattened to the ground.
  EXPECT_GT(Place("/Kart").forward().y, 0.4f);
}

constexpr const char* nest = R"(
- {name: Kart, layer: Player, position: [0, 0, -30], components: {TriggerSphere: 1}}
- {name: Nest, prefab: kart/bird, position: [0, 0, 0]}
)";

TEST_F(KartTest, ABirdAtTheEdgeOfItsRangeTurnsRoundRatherThanHopPastIt) {
  Build(nest);
  BoboKart_Bird& bird = world.Get<BoboKart_Bird>("/Nest/Front/Bird");
  bird.wander_moveProbability = 0;
  // Hops take it half a unit at a time: from 0.5 a first stride would still fit, but not the landing.
  bird.limits = {-0.8f, 0.8f};
  float lowest = 0, highest = 0;
  bool turned = false;
  // Thirty seconds of frames, with the extremes taken on every one, so a brief hop past the limit
  // would show.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    world.Run();
    const float x = bird.transform().localPosition().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    turned |= bird.dir != 1;
  }
  EXPECT_EQ(bird.currentState, BirdState::WANDER);
  EXPECT_GE(lowest, bird.limits.x);
  EXPECT_LE(highest, bird.limits.y);
  // From 0, half-unit hops fit up to 0.5 on either side, a span of about 1. This makes sure that
  // the bird used both sides and did not keep within the limits by standing still.
  EXPECT_GT(highest - lowest, 0.9f);
  EXPECT_TRUE(turned);
}

TEST_F(KartTest, TheKartScaresABirdOffAndItComesHomeOnlyOnceHomeIsOutOfSight) {
  Build(nest);
  BoboKart_Bird& bird = world.Get<BoboKart_Bird>("/Nest/Front/Bird");
  world.RunSeconds(1);
  // Two units from the nest is close enough to scare the bird, and two frames are enough for it to
  // react.
  Place("/Kart").SetPosition({0, 0, -2});
  world.Run(2);
  EXPECT_EQ(bird.currentState, BirdState::FLY_AWAY);
  ASSERT_TRUE(world.RunUntil([&] { return bird.currentState == BirdState::SLEEPING; }, 4));
  EXPECT_TRUE(std::ranges::none_of(bird.meshRenderers, [](Ref<MeshRenderer> part) { return part->enabled(); }));
  // While its bush is in view it stays away, whatever checks come.
  Place("/Kart").SetPosition({0, 0, -30});
  // Eleven seconds leave room for more than one check, so staying asleep is not just a matter of
  // timing.
  world.RunSeconds(11);
  EXPECT_EQ(bird.currentState, BirdState::SLEEPING);

  // The camera stands at z = -12 and looked along +z at the nest. Turned by 180 degrees, it has
  // the nest behind it.
  Place("/Camera").SetEuler({0, 180, 0});
  // Just long enough for the next check to come round and find the home out of view.
  world.RunSeconds(5.1f);
  EXPECT_EQ(bird.currentState, BirdState::WANDER);
  EXPECT_EQ(bird.transform().localPosition(), Vec3(0));
  EXPECT_TRUE(std::ranges::all_of(bird.meshRenderers, [](Ref<MeshRenderer> part) { return part->enabled(); }));
}

TEST_F(KartTest, ASignStaysUpWhileTheKartIsNearAndGoesDownAtTheFirstCheckAfterItLeaves) {
  Build(R"(
- {name: Kart, layer: Player, position: [0, 0, -30], components: {TriggerSphere: 1}}
- {name: Sign, prefab: kart/sign, position: [0, 0, 0]}
)");
  BoboKart_Popup& sign = world.Get<BoboKart_Popup>("/Sign");
  const Transform& board = Place("/Sign/Board");
  world.RunSeconds(1);
  // At rest the sign's component is switched off, and it has to be woken by the kart coming near.
  EXPECT_FALSE(sign.enabled());
  Place("/Kart").SetPosition({2, 0, 0});
  world.RunSeconds(0.5f);
  EXPECT_EQ(board.localPosition(), sign.appear_position);
  world.RunSeconds(12);
  EXPECT_EQ(sign.currentState, PopupState::PAUSING);

  // Up for 12.5 s so far: the checks fall at 5.3, 10.3 and 15.3 s after it came up.
  Place("/Kart").SetPosition({0, 0, -30});
  // This brings the time up to 15.0 s, still before the check at 15.3, so the sign stands although
  // the kart has gone.
  world.RunSeconds(2.5f);
  EXPECT_EQ(sign.currentState, PopupState::PAUSING);
  // Half a second passes the check at 15.3, then comes the time the sign takes to go down, with a
  // tenth to spare.
  world.RunSeconds(0.5f + sign.disappear_duration + 0.1f);
  EXPECT_EQ(sign.currentState, PopupState::RESTING);
  EXPECT_EQ(board.localPosition(), sign.disappear_position);
  EXPECT_FALSE(sign.enabled());
}

TEST_F(KartTest, AVillagerDancesAndStopsByTurnsAndBabblesWhileAWalkerOnlyWalks) {
  Build(R"(
- {name: Dancer, prefab: kart/villager, position: [-2, 0, 0]}
- {name: Walker, prefab: kart/villager, position: [2, 0, 0], overrides: {Front/Dancer: {components: {BoboKart_Villager: {justWalk: true}}}}}
)");
  const Animator& dancer = world.Get<Animator>("/Dancer/Front/Dancer");
  const Animator& walker = world.Get<Animator>("/Walker/Front/Dancer");
  const NewMouth& mouth = world.Get<NewMouth>("/Dancer/Front/Dancer/Body/Face/Wrapper/Mouth");
  std::set<std::string> states, walks;
  std::set<NewMouth::MouthBehavior> mouths;
  // One sample a second for 90 seconds, long enough for the alternating states to turn up. The
  // sets keep each state once, so their contents show what occurred and not how often.
  for (int second = 0; second < 90; ++second) {
    world.RunSeconds(1);
    states.insert(dancer.state());
    walks.insert(walker.state());
    mouths.insert(mouth.Behavior);
  }
  EXPECT_EQ(states, (std::set<std::string>{"dance", "still"}));
  // The walker uses the same prefab, so the justWalk override alone keeps it from dancing or
  // standing still.
  EXPECT_EQ(walks, std::set<std::string>{"walk"});
  EXPECT_EQ(mouths.size(), 3u);
}

TEST_F(KartTest, AKartThatLeavesTheLandscapeOrLandsOnItsBackComesBackToItsStart) {
  // Each mishap moves the kart directly instead of driving it there. The first puts it at x = 30,
  // the edge of the 60-unit ground and beyond the keeper's reach of 20.
  const std::pair<const char*, std::function<void(Transform&)>> mishaps[] = {
      {"driven past the rim", [](Transform& kart) { kart.SetPosition({30, 0.5f, 0}); }},
      {"fallen through the ground", [](Transform& kart) { kart.SetPosition({0, -12, 0}); }},
      {"on its back, which no wheel holds up", [](Transform& kart) { kart.SetEuler({0, 0, 180}); }},
  };
  for (const auto& [name, mishap] : mishaps) {
    SCOPED_TRACE(name);
    // The start is off the origin and turned by 40 degrees, so a kart sent back to a default place
    // or heading would fail.
    Build(R"(
- {name: Kart, prefab: kart/kart, position: [2, 0, 3], rotation: [0, 40, 0]}
- {name: Keeper, components: {BoboKart_Keeper: {kart: /Kart, reach: 20}}}
)");
    world.RunSeconds(1);
    // Read after the kart has settled on its wheels, so the comparison below is with its resting
    // place.
    const Vec3 start = Place("/Kart").position();
    mishap(Place("/Kart"));
    world.RunSeconds(2.5f);
    EXPECT_LT(glm::distance(Place("/Kart").position(), start), 0.5f);
    // The heading has to come back too: a yaw of 40 degrees gives a forward x of about 0.643.
    EXPECT_NEAR(Place("/Kart").forward().x, std::sin(40 * degToRad), 0.02f);
  }
}

}  // namespace
