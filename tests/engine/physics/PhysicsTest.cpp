/*
 * Runs small YAML scenes through the 2D physics and checks where bodies end up and which callbacks
 * they get. The fixture puts a floor under most scenes, and Feeler logs contacts and triggers by
 * the name of the other collider's object. A typical test loads a scene, steps the world, then
 * reads positions or takes the log, which empties it. Expected numbers follow from a gravity of 36
 * units per second squared. Tests that need several worlds, or no floor, build their own
 * TestWorld.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/physics/Joint.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs what it is told in the order it is told, so a test can check both that an event came and
// that it came once. Normal and speed are those of the latest contact.
struct Feeler : Component {
  void OnContactEnter(const Contact& contact) override {
    felt.push_back("hit " + contact.other.object().name());
    normal = contact.normal;
    relativeVelocity = contact.relativeVelocity;
  }
  void OnContactExit(const Contact& contact) override { felt.push_back("left " + contact.other.object().name()); }
  void OnTriggerEnter(Collider& other) override { felt.push_back("enter " + other.object().name()); }
  void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.object().name()); }

  std::vector<std::string> felt;
  Vec2 normal, relativeVelocity;
};
// Registers the type so that the scenes below can name Feeler among their components.
ENGINE_COMPONENT(Feeler);

struct PhysicsTest : testing::Test {
  /// Adds a floor whose top is at y = 0.
  void Load(const std::string& objects) {
    // The objects are appended as they are, so the text has to start with a line break. Raw
    // strings get it from the line after their opening bracket; one-line scenes write it out.
    world.LoadText("- {name: Floor, layer: Ground, position: [0, -1], components: {BoxCollider: [100, 2]}}" + objects);
  }
  Body& body(std::string_view path) { return world.Get<Body>(path); }
  // Takes the log and leaves it empty, so each expectation covers just the events since the last
  // call.
  std::vector<std::string> Felt(std::string_view path) { return std::exchange(world.Get<Feeler>(path).felt, {}); }

  TestWorld world;
};

TEST_F(PhysicsTest, ALandingReachesTheBodyOfTheColliderOnceWithTheSpeedBeforeTheSolver) {
  Load(R"(
- name: Ball
  position: [0, 2.5, 7]
  components: {Body: {}, Feeler: {enabled: false}}
  children: [{name: Shape, components: {CircleCollider: 0.5}}])");
  // The ball's underside starts at y = 2 and falls 2 units: sqrt(2 * 36 * 2) = 12. The speed comes
  // out positive because it is the floor's as seen from the falling ball. The Feeler hears of the
  // landing although it is disabled and the collider sits on a child.
  world.RunSeconds(3);
  EXPECT_THAT(Felt("/Ball"), ElementsAre("hit Floor"));
  EXPECT_EQ(world.Get<Feeler>("/Ball").normal, up2);
  EXPECT_NEAR(world.Get<Feeler>("/Ball").relativeVelocity.y, 12, 0.6);
  EXPECT_NEAR(glm::distance(world.Find("/Ball").transform().position(), Vec3(0, 0.5f, 7)), 0, 0.02);
  EXPECT_TRUE(body("/Ball").sleeping() && body("/Ball").IsTouching(world.Get<Collider>("/Floor")));
  EXPECT_EQ(world.Get<Collider>("/Floor").body(), nullptr);

  // The ball is asleep by now. Taking the floor away must still end the contact, or the ball would
  // go on believing that it touches something.
  world.Find("/Floor").transform().Translate(-up * 50.f);
  world.Run(5);
  EXPECT_THAT(Felt("/Ball"), ElementsAre("left Floor"));
}

TEST_F(PhysicsTest, TriggersWorkBetweenKinematicBodiesAndAcrossChangesThatKeepThePair) {
  Load(R"(
- {name: Zone, position: [0, 20], components: {Body: Kinematic, BoxCollider: {size: 6, trigger: true}, Feeler: {}}}
- name: Guest
  position: [20, 20]
  components:
    Body: {type: Kinematic, gravityScale: 0}
    PolygonCollider: {points: [[-1, 0], [0, 0.3], [1, 0], [0, 1]], trigger: true})");
  // The guest's outline is concave, yet the zone must report it once, not once for each piece it
  // may be split into.
  world.Find("/Guest").transform().SetPosition({0, 20, 0});
  world.Run(3);
  EXPECT_THAT(Felt("/Zone"), ElementsAre("enter Guest"));
  // The guest stays inside the zone throughout. Changes of type, layer and outline must not show
  // up as an exit and a new enter, which the empty log confirms for all of them together.
  for (const BodyType type : {BodyType::Dynamic, BodyType::Static, BodyType::Kinematic}) {
    body("/Guest").SetType(type);
    world.Run(60);
  }
  world.Find("/Guest").SetLayer(9);
  world.Get<PolygonCollider>("/Guest").SetPoints({{0, 0}, {1, 0}, {0, 1}});
  world.Run(3);
  EXPECT_THAT(Felt("/Zone"), IsEmpty());
  // Unlike the changes above, switching off does end the pair, even when the object is back on
  // before the next step.
  world.Find("/Guest").SetActive(false);
  world.Find("/Guest").SetActive(true);
  world.Run(3);
  EXPECT_THAT(Felt("/Zone"), ElementsAre("exit Guest", "enter Guest"));
  world.Find("/Guest").Destroy();
  world.Run(3);
  EXPECT_THAT(Felt("/Zone"), ElementsAre("exit Guest"));
}

// A room's zone that has no body, and a player whose collider sits on a body: killed, it turns kinematic on a layer
// that meets only such zones and flies back in; crawling through a vent, it is moved and then teleported; at rest it
// may turn static. None of that is a way out of the room, and what follows the death is still felt.
TEST_F(PhysicsTest, ABodyThatStopsBeingDynamicInsideAZoneStaysInsideIt) {
  Load(R"(
- {name: Room, layer: Ignore_Raycast, position: [0, 5], components: {BoxCollider: {size: [20, 10], trigger: true}, Feeler: {}}}
- name: Hero
  layer: Player
  position: [-15, 1]
  components: {Body: {freezeRotation: true}}
  children: [{name: Shape, layer: Player, components: {CircleCollider: 0.5}}])");
  // Events name this child, which holds the collider, and the layer that decides what meets is the
  // child's too. So the helpers below change the layer here but the type on the parent.
  Object& shape = world.Find("/Hero/Shape");
  const auto die = [&] {
    shape.SetLayer(*Content::FindLayer("OnlyIgnoreRaycast"));
    body("/Hero").SetType(BodyType::Kinematic);
    body("/Hero").SetVelocity({0, 0});
  };
  const auto revive = [&] {
    shape.SetLayer(*Content::FindLayer("Player"));
    body("/Hero").SetType(BodyType::Dynamic);
  };
  // The room spans x from -10 to 10 and the hero starts outside at -15; a second at speed 20
  // carries it well in.
  body("/Hero").SetVelocity({20, 0});
  world.RunSeconds(1);
  ASSERT_THAT(Felt("/Room"), ElementsAre("enter Shape"));

  die();
  for (int step = 0; step < 30; ++step) {
    // Moves from x = -2 to 0.9 in steps of 0.1, all inside the room.
    body("/Hero").MovePosition({-2 + step * 0.1f, 3});
    world.Run();
  }
  revive();
  world.RunSeconds(0.5f);
  die();
  // Sets the transform instead of asking the body to move, so this is a jump; it too ends inside
  // the room.
  world.Find("/Hero").transform().SetPosition2({6, 4});
  world.Run(3);
  body("/Hero").SetType(BodyType::Static);
  world.RunSeconds(0.5f);
  EXPECT_TRUE(body("/Hero").IsTouching(world.Get<Collider>("/Room")));
  revive();
  world.RunSeconds(0.5f);
  // Covers everything since the first enter: two deaths, two revivals, the flight, the jump and
  // the static spell.
  EXPECT_THAT(Felt("/Room"), IsEmpty());

  // Dead and out of the room, then carried back into it.
  die();
  body("/Hero").SetPosition({-15, 4});
  world.Run(3);
  body("/Hero").SetPosition({0, 4});
  world.Run(3);
  EXPECT_THAT(Felt("/Room"), ElementsAre("exit Shape", "enter Shape"));
}

TEST_F(PhysicsTest, WhatFallsFindsTriggersThatWereMovedResizedOrSwitchedBackOnBeforeItCame) {
  Load(R"(
- {name: Moved, position: [60, 10], components: {BoxCollider: {size: 4, trigger: true}}}
- {name: Resized, position: [14, 10], components: {BoxCollider: {size: 1, trigger: true}}}
- {name: Returning, position: [0, 10], components: {Body: Kinematic, BoxCollider: {size: 4, trigger: true}}}
- {name: Left, position: [-10, 30], components: {Body: {}, CircleCollider: 0.5, Feeler: {}}}
- {name: Middle, position: [0, 30], components: {Body: {}, CircleCollider: 0.5, Feeler: {}}}
- {name: Right, position: [10, 30], components: {Body: {}, CircleCollider: 0.5, Feeler: {}}})");
  world.Run(3);
  // Each trigger comes into the path of one faller just before it is needed. Moved lands below x =
  // -10; Resized grows from 13.5..14.5 to 9..19 and so reaches x = 10. The fallers need about a
  // second to get there, long after these steps, and find triggers that changed while nothing was
  // near.
  world.Find("/Moved").transform().SetPosition2({-10, 10});
  world.Get<BoxCollider>("/Resized").SetSize({10, 4});
  world.Find("/Returning").SetActive(false);
  world.Run(3);
  world.Find("/Returning").SetActive(true);
  world.RunSeconds(3);
  EXPECT_THAT(Felt("/Left"), ElementsAre("enter Moved", "exit Moved", "hit Floor"));
  EXPECT_THAT(Felt("/Middle"), ElementsAre("enter Returning", "exit Returning", "hit Floor"));
  EXPECT_THAT(Felt("/Right"), ElementsAre("enter Resized", "exit Resized", "hit Floor"));
}

TEST_F(PhysicsTest, WhatMovesIntoATriggerFindsItOnlyFromLayersThatMeetTheTriggersLayerOfTheMoment) {
  Load(R"(
- {name: Zone, layer: Ignore_Raycast, position: [0, 10], components: {BoxCollider: {size: 4, trigger: true}, Feeler: {}}}
- {name: Hero, layer: Player, position: [0, 30], components: {Body: {gravityScale: 0}, CircleCollider: 0.5}}
- {name: Foot, layer: TransparentFX, position: [1, 30], components: {Body: {gravityScale: 0}, CircleCollider: 0.5}})");
  // Brings both bodies into the zone and out again. The log is taken before they leave, and their
  // exits are thrown away, so the result holds enters alone and the next visit starts with an
  // empty log.
  const auto visitBoth = [&] {
    world.Find("/Hero").transform().SetPosition2({0, 10});
    world.Find("/Foot").transform().SetPosition2({1, 10});
    world.Run(3);
    const std::vector<std::string> felt = Felt("/Zone");
    world.Find("/Hero").transform().SetPosition2({0, 30});
    world.Find("/Foot").transform().SetPosition2({1, 30});
    world.Run(3);
    Felt("/Zone");
    return felt;
  };
  world.Run(3);
  EXPECT_THAT(visitBoth(), ElementsAre("enter Hero"));
  // The layer changes while both bodies are outside, so what the next visit meets depends on the
  // zone's new layer and not on the one it was loaded with.
  world.Find("/Zone").SetLayer(*Content::FindLayer("OneWay"));
  world.Run(3);
  EXPECT_THAT(visitBoth(), ElementsAre("enter Hero", "enter Foot"));
  world.Find("/Zone").SetLayer(*Content::FindLayer("Action"));
  world.Run(3);
  EXPECT_THAT(visitBoth(), IsEmpty());
}

TEST_F(PhysicsTest, LayersIgnoredPairsAndOneWayGroundLetBodiesThrough) {
  Load(R"(
- {name: Ghost, layer: RigidbodyNoCollision, position: [-9, 1], components: {Body: {}, CircleCollider: 0.5}}
- {name: Ignored, position: [9, 1], components: {Body: {}, CircleCollider: 0.5}}
- {name: Shelf, layer: OneWay, position: [0, 3], components: {BoxCollider: {size: [4, 0.4], oneWay: true}}}
- {name: Jumper, position: [0, 1], components: {Body: {}, CircleCollider: 0.5}})");
  // Ignoring the pair lets this body through the floor while the jumper, on the same layer, is
  // still free to land.
  Physics::IgnoreCollision(world.Get<Collider>("/Ignored"), world.Get<Collider>("/Floor"));
  // At 18 units per second the jumper rises 18 * 18 / 72 = 4.5 units to y = 5.5. It passes the
  // shelf from below and comes down on its top: 3 + 0.2 + its radius of 0.5 = 3.7.
  body("/Jumper").SetVelocity({0, 18});
  world.RunSeconds(2);
  EXPECT_LT(body("/Ghost").position().y, -10);
  EXPECT_LT(body("/Ignored").position().y, -10);
  EXPECT_NEAR(body("/Jumper").position().y, 3.7, 0.03);
}

TEST_F(PhysicsTest, CastsGoNearestFirstAndSkipWhatContainsTheirOrigin) {
  Load(R"(
- {name: Cup, layer: Ground, components: {PolygonCollider: [[0, 1], [9, 1], [9, 5], [8, 5], [8, 2], [1, 2], [1, 5], [0, 5]]}}
- {name: Near, position: [3, 4], components: {CircleCollider: 0.5}}
- {name: Far, layer: Ground, position: [12, 4], scale: [-2, 1], components: {BoxCollider: 1}})");
  std::array<RayHit, 1> buffer;
  // The ray starts inside the cup's left wall, so the whole cup is skipped, even its right wall
  // further on. Near is on a layer outside the mask. That leaves Far, whose left side is at 12 - 1
  // = 11, which is 10.5 from the origin.
  ASSERT_EQ(Physics::Raycast({0.5f, 4}, right2, buffer, infinity, LayerMask::Of({9})), 1);
  EXPECT_EQ(buffer[0].collider->object().name(), "Far");
  EXPECT_NEAR(buffer[0].distance, 10.5, 1e-3);
  EXPECT_NEAR(Physics::Raycast({5, 9}, -up2, 20).point.y, 2, 1e-4);
  // The line starts outside the cup and crosses both of its walls, but a collider is listed once:
  // Cup, Near, Far.
  EXPECT_EQ(Physics::LinecastAll({-1, 4}, {20, 4}).size(), 3);

  // A line of no length and one of endless length find nothing and leave the buffer as it was, so
  // it still holds Far.
  EXPECT_EQ(Physics::Linecast({5, 9}, {5, 9}, buffer) + Physics::Linecast({5, 9}, {5, -infinity}, buffer), 0);
  EXPECT_EQ(buffer[0].collider->object().name(), "Far");
  // A negative scale mirrors the box but must not swap the corners of its bounds.
  EXPECT_EQ(world.Get<Collider>("/Far").bounds(), (Rect{{11, 3.5f}, {13, 4.5f}}));
}

TEST_F(PhysicsTest, ColliderDistanceIsSigned) {
  Load("\n- {name: Ball, components: {CircleCollider: 0.5}}");
  for (const float height : {2.f, 0.2f, -0.3f}) {
    // No step runs before the question, so the distance has to follow the transform at once. The
    // heights give 1.5, -0.3 and -0.8; below zero the shapes overlap, and the normal still points
    // from ball to floor.
    world.Find("/Ball").transform().SetPosition({3, height, 0});
    const ColliderDistance gap = world.Get<Collider>("/Ball").DistanceTo(world.Get<Collider>("/Floor"));
    EXPECT_NEAR(gap.distance, height - 0.5f, 1e-4);
    EXPECT_NEAR(glm::distance(gap.normal, -up2) + glm::distance(gap.pointB, Vec2(3, 0)), 0, 1e-3) << height;
  }
}

TEST_F(PhysicsTest, AMoveCarriesRidersAndLeavesNoVelocity) {
  Load(R"(
- {name: Lift, layer: Ground, position: [0, 5], components: {Body: Kinematic, BoxCollider: [6, 1]}}
- {name: Rider, position: [0, 6], components: {Body: {material: {friction: 2}}, BoxCollider: 1}})");
  for (int frame = 0; frame < 120; ++frame) {
    // Time serves as the x position, so the lift travels one unit per second and is near x = 2
    // after 120 frames. The rider is carried there by friction, though the lift reports no
    // velocity of its own.
    body("/Lift").MovePosition({Time::now(), 5});
    world.Run();
  }
  EXPECT_NEAR(body("/Rider").position().x, 2, 0.15);
  EXPECT_EQ(body("/Lift").velocity(), Vec2(0));
}

TEST_F(PhysicsTest, AMovingBodyCarriesItsKinematicChildrenButNotItsDynamicOnes) {
  Load(R"(
- name: Flyer
  position: [0, 9]
  components: {Body: {gravityScale: 0}, CircleCollider: 0.5}
  children: [{name: Hip, position: [0, -1], components: {Body: Kinematic}},
             {name: Foot, position: [0, -2], components: {Body: {gravityScale: 0}}}])");
  // Two seconds at speed 6 make 12 units. Physics carries the kinematic hip along with its parent;
  // the dynamic foot keeps its place in the world although it is a child.
  body("/Flyer").SetVelocity({6, 0});
  world.RunSeconds(2);
  EXPECT_NEAR(body("/Flyer/Hip").position().x, 12, 0.15);
  EXPECT_NEAR(world.Find("/Flyer/Foot").transform().position().x, 0, 1e-3);

  // Moving the transform by hand is different: it takes the dynamic child along as well, from 9 -
  // 2 = 7 to 12, before any step has run.
  world.Find("/Flyer").transform().Translate(up * 5.f);
  EXPECT_NEAR(body("/Flyer/Foot").position().y, 12, 1e-3);
}

TEST_F(PhysicsTest, MassSurvivesChangesOfTypeAndShapeAndFrozenAxesHold) {
  Load("\n- {name: Crate, position: [0, 9], components: {Body: {mass: 4, freezeX: true}, CircleCollider: 1}}");
  body("/Crate").SetType(BodyType::Kinematic);
  body("/Crate").SetType(BodyType::Dynamic);
  world.Get<CircleCollider>("/Crate").SetRadius(2);
  // A disc's inertia is half its mass times its radius squared: 4 * 4 / 2 = 8. It comes out right
  // only if the mass of 4 outlived both changes of type and was spread over the new radius.
  EXPECT_NEAR(body("/Crate").inertia(), 8, 1e-3);
  // Up, 8 / 4 gives a speed of 2; the far larger sideways push is lost on the frozen axis.
  body("/Crate").AddImpulse({40, 8});
  EXPECT_FLOAT_EQ(body("/Crate").velocity().y, 2);
  world.RunSeconds(1);
  EXPECT_NEAR(body("/Crate").position().x, 0, 1e-3);
}

TEST_F(PhysicsTest, JointsCanBeTunedAndSwitchedWhileTheyHold) {
  Load(R"(
- {name: Cap, position: [-9, 9], components: {Body: {}, SliderJoint: {limits: [-1, 0]}}}
- {name: Bob, position: [0, 9], components: {Body: {drag: 3}, DistanceJoint: {connectedAnchor: [0, 12]}}}
- {name: Bucket, position: [9, 9], components: {Body: {}, RelativeJoint: {}}})");
  world.RunSeconds(2);
  auto& slider = world.Get<SliderJoint>("/Cap");
  EXPECT_EQ(slider.limitState(), SliderJoint::LimitState::Lower);

  // The settings are plain fields changed while the joints hold, so a joint has to pick them up as
  // it steps. The motor lifts the cap from its lower limit to its upper one, Bob ends at 12 - 5 =
  // 7, and the bucket rises by 3 from 9 to 12.
  slider.motor = {.on = true, .speed = 2};
  world.Get<DistanceJoint>("/Bob").distance = 5;
  world.Get<RelativeJoint>("/Bucket").linearOffset.y += 3;
  world.RunSeconds(2);
  EXPECT_EQ(slider.limitState(), SliderJoint::LimitState::Upper);
  EXPECT_NEAR(body("/Bob").position().y, 7, 0.02);
  EXPECT_NEAR(body("/Bucket").position().y, 12, 0.05);

  world.Get<DistanceJoint>("/Bob").SetEnabled(false);
  world.RunSeconds(1);
  EXPECT_LT(body("/Bob").position().y, 2);
}

TEST_F(PhysicsTest, ASpringHoldsOnThroughAStepInWhichNeitherEndHasMass) {
  // Like a hook that is still holding its catch when the catch stops being simulated.
  Load(R"(
- {name: Hook, position: [0, 9], components: {Body: Kinematic, CircleCollider: {radius: 1, trigger: true}}}
- name: Catch
  position: [0, 5]
  components: {Body: {}, CircleCollider: 0.5, SpringJoint: {connectedBody: /Hook, frequency: 3, dampingRatio: 0.7}})");
  world.RunSeconds(1);
  // From here both ends of the spring are kinematic, so there is no mass for it to work on. The
  // catch must still get where it is sent and the hook must not stir.
  body("/Catch").SetType(BodyType::Kinematic);
  body("/Catch").MovePosition({2, 5});
  world.Run(2);
  EXPECT_NEAR(glm::distance(body("/Catch").position(), Vec2(2, 5)), 0, 1e-3f);
  EXPECT_EQ(body("/Hook").position(), Vec2(0, 9));

  body("/Catch").SetType(BodyType::Dynamic);
  world.RunSeconds(3);
  // The catch was let go about 4.47 from the hook, which is outside this tolerance; it passes only
  // if the spring draws it back towards its first length of 4.
  EXPECT_NEAR(glm::distance(body("/Catch").position(), Vec2(0, 9)), 4, 0.3f) << "the spring pulls again";
}

TEST_F(PhysicsTest, WaterFloatsWhatIsLighterThanItAndSinksTheRest) {
  Load(R"(
- name: Pond
  layer: Water
  position: [0, 4]
  components: {BoxCollider: {size: [20, 8], trigger: true}, BuoyancyEffector: {surfaceLevel: 4, density: 2}}
- {name: Cork, position: [-3, 5], components: {Body: {freezeRotation: true}, BoxCollider: 1}}
- {name: Stone, position: [3, 5], components: {Body: {mass: 3}, BoxCollider: 1}})");
  // The surface level is counted from the pond's middle, so the water ends at y = 8. In water of
  // density 2 the cork, with an area and mass of 1, floats half sunk with its centre on the
  // surface. The stone weighs 3, more than the 2 it can displace, and settles on the floor.
  world.RunSeconds(8);
  EXPECT_NEAR(body("/Cork").position().y, 8, 0.03);
  EXPECT_NEAR(body("/Stone").position().y, 0.5, 0.03);
}

TEST_F(PhysicsTest, ASleeperThatIsBumpedNeverLeftWhatItLiesOn) {
  Load(R"(
- {name: Lower, position: [0, 0.5], components: {Body: {}, BoxCollider: [2, 1], Feeler: {}}}
- {name: Upper, position: [0, 1.5], components: {Body: {}, BoxCollider: [2, 1]}})");
  world.RunSeconds(2);
  ASSERT_TRUE(body("/Lower").sleeping());
  // Throws away the landing, so that the log shows just what the bump causes: neither an exit nor
  // a second hit.
  Felt("/Lower");
  body("/Upper").AddImpulse({0, -1});
  world.RunSeconds(1);
  EXPECT_THAT(Felt("/Lower"), IsEmpty());
}

TEST(Physics, ABoxSlidesOverTheSeamsInsideConcaveGround) {
  for (const bool oneWay : {false, true}) {
    TestWorld world;
    // The braces are doubled because fmt reads single ones as places to fill in. The notches in
    // the shelf's underside make it concave, while its top stays flat.
    world.LoadText(fmt::format(R"(
- name: Shelf
  layer: Ground
  components:
    PolygonCollider:
      oneWay: {}
      points: [[0, 0], [40, 0], [40, -1], [19, -3], [16, -1], [13, -3], [10.3, -1], [7.1, -3], [4.7, -1], [0, -3]]
- name: Crate
  position: [3.5, 0.5]
  components: {{Body: {{mass: 30, material: {{friction: 0}}}}, BoxCollider: [1, 1]}})",
                               oneWay));
    Body& crate = world.Get<Body>("/Crate");
    // Without friction the crate should keep its speed: 60 seconds at 0.25 make 15 units, from 3.5
    // to 18.5. Catching on a seam inside the ground would leave it short or lift it.
    crate.SetVelocity({0.25f, 0});
    world.RunSeconds(60);
    EXPECT_NEAR(crate.position().x, 18.5f, 0.3f) << oneWay;
    EXPECT_NEAR(crate.position().y, 0.5f, 0.05f) << oneWay;
  }
}

TEST(Physics, ABoxRestsOnEveryStretchOfAFloorWhoseTopHasCornersInLine) {
  // A room's floor meets its walls at corners that lie on its top edge.
  const std::vector<std::string> outlines{"[[-4, 0], [16, 0], [46, 0], [46, -30], [-34, -30], [-34, 0]]",
                                          "[[-34, 0], [-34, -30], [46, -30], [46, 0], [16, 0], [-4, 0]]"};
  for (const std::string& outline : outlines) {
    // One place on each stretch of the top edge, whose corners are at x = -34, -4, 16 and 46.
    for (const float x : {-20.f, 6.f, 30.f}) {
      TestWorld world;
      world.LoadText(fmt::format(R"(
- {{name: Floor, layer: Ground, components: {{PolygonCollider: {}}}}}
- {{name: Chip, position: [{}, 2], components: {{Body: {{}}, BoxCollider: [0.36, 0.3]}}}})",
                                 outline, x));
      world.RunSeconds(2);
      EXPECT_NEAR(world.Get<Body>("/Chip").position().y, 0.15f, 0.05f) << outline << " at " << x;
    }
  }
}

TEST_F(PhysicsTest, ALongMoveOrTurnArrivesInOneStep) {
  Load(R"(
- {name: Arm, position: [0, 9], components: {Body: Kinematic, BoxCollider: [4, 1]}})");
  body("/Arm").MovePosition({30, 9});
  body("/Arm").MoveAngle(170);
  // Stops at the first frame in which the arm has turned at all; it must then have the full angle
  // and distance, not a part of them.
  ASSERT_TRUE(world.RunUntil([&] { return body("/Arm").angle() != 0; }, 0.1f));
  EXPECT_NEAR(body("/Arm").angle(), 170, 0.01f);
  EXPECT_NEAR(body("/Arm").position().x, 30, 0.01f);
}

TEST_F(PhysicsTest, SceneryThatIsRedrawnMovedOrScaledStaysOneCollider) {
  Load(R"(
- {name: Pond, components: {PolygonCollider: {trigger: true, points: [[-3, 0], [3, 0], [3, 4], [0, 2], [-3, 4]]}, Feeler: {}}}
- {name: Stone, position: [0, 0.5], components: {Body: {}, BoxCollider: [2, 1]}})");
  auto& pond = world.Get<PolygonCollider>("/Pond");
  for (int frame = 0; frame < 120; ++frame) {
    // The middle point sways between x = -1 and 1 in every frame while the stone lies in the pond.
    // Each redraw must keep the pair, so one enter is all that is logged.
    pond.SetPoints({{-3, 0}, {3, 0}, {3, 4}, {std::sin(frame * 0.3f), 2}, {-3, 4}});
    world.Run();
  }
  EXPECT_THAT(Felt("/Pond"), ElementsAre("enter Stone"));
  pond.transform().SetPosition2({6, 0});
  world.Run(3);
  EXPECT_THAT(Felt("/Pond"), ElementsAre("exit Stone"));
  // Moving put the pond at x = 3 to 9, clear of the stone. Scaled by -2 it is mirrored and twice
  // as wide, 0 to 12, and reaches the stone again.
  pond.transform().SetLocalScale({-2, 1, 1});
  world.Run(3);
  EXPECT_THAT(Felt("/Pond"), ElementsAre("enter Stone"));
}

TEST(Physics, EachKindOfJointAndForceBringsAWeightToRestInItsOwnPlace) {
  // Each weight starts at the origin with no floor below. The first joint keeps its starting
  // length of 5, so it hangs at 4 - 5 = -1. The limited hinge stops after 30 degrees, at 2 - 2 *
  // cos 30 = 0.27 and -2 * sin 30 = -1. In the last case a force of 50 beats the weight of 36 and
  // holds the slider at its upper end.
  const struct {
    std::string_view components;
    Vec2 rest;
  } cases[] = {{"DistanceJoint: {connectedAnchor: [3, 4]}", {3, -1}},
               {"DistanceJoint: {connectedAnchor: [0, 1], distance: 6, maxDistanceOnly: true}", {0, -5}},
               {"HingeJoint: {anchor: [2, 0]}", {2, -2}},
               {"HingeJoint: {anchor: [2, 0], limits: [0, 30]}", {0.27f, -1}},
               {"FixedJoint: {anchor: [2, 0]}", {0, 0}},
               {"RelativeJoint: {measureOffset: false, linearOffset: [4, 5]}", {4, 5}},
               {"SliderJoint: {angle: 45, limits: [-2, 0]}", {-1.41f, -1.41f}},
               {"SliderJoint: {limits: [0, 3]}, ConstantForce: {force: [0, 50]}", {0, 3}}};
  for (const auto& [components, rest] : cases) {
    TestWorld world;
    world.LoadText(
        fmt::format("- {{name: W, components: {{Body: {{drag: 3}}, CircleCollider: 0.5, {}}}}}", components));
    world.RunSeconds(8);
    EXPECT_LT(glm::distance(world.Get<Body>("/W").position(), rest), 0.05f) << components;
  }
}

}  // namespace
