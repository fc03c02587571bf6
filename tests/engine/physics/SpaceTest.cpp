/*
 * Checks the 3D side of the physics: bodies moved by forces and torques, rays cast at height
 * fields, objects set on the ground, and trigger spheres that meet and part. Two components made
 * for these tests stand in for game code: FourSprings casts rays and pushes its body in each
 * physics step, and Meetings logs what its sphere reports. Some tests call Advance on a body to
 * get one exact step; others run the world, which moves everything in it.
 */
#include "engine/physics/Space.h"

#include "engine/content/Type.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/TriggerSphere.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Four springs at the corners of a square under the body, each pushing up along the ground's normal in proportion
/// to how far its ray is squeezed, and damped by the speed of its corner.
struct FourSprings : Component {
  // Makes both values settable from a scene under these names; the scene below leaves them at
  // their defaults.
  static void Describe(Type<FourSprings>& type) {
    type.Field("stiffness", &FourSprings::stiffness).Field("length", &FourSprings::length);
  }
  void OnPhysicsStep() override {
    Body3D& body = object().Require<Body3D>();
    for (const Vec3 corner : {Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f)}) {
      const Vec3 from = transform().PointToWorld(corner);
      const std::optional<SpaceHit> hit = Space::Raycast(from, -transform().up(), length);
      // The speed is taken at the point on the ground, where the force acts too, and along all
      // axes, so sideways sliding is damped as well as bouncing. A ray that finds no ground adds
      // nothing.
      if (hit)
        body.AddForceAt(hit->normal * (stiffness * (1 - hit->distance / length)) - body.VelocityAt(hit->point),
                        hit->point);
    }
  }

  float stiffness = 18;
  float length = 1;
};
ENGINE_COMPONENT(FourSprings);

struct Meetings : Component {
  void OnCreate() override {
    // The sphere has to be on the same object. Its events are the sole source of the log, in the
    // order they are raised.
    TriggerSphere& sphere = object().Require<TriggerSphere>();
    sphere.Event_Enter.Add(this,
                           [this](Ref<TriggerSphere> other) { met.push_back("enter " + other->object().name()); });
    sphere.Event_Exit.Add(this, [this](Ref<TriggerSphere> other) { met.push_back("exit " + other->object().name()); });
  }
  std::vector<std::string> met;
};
ENGINE_COMPONENT(Meetings);

struct SpaceTest : testing::Test {
  // Looks the body up anew at each call, which matters where a test loads a second scene and the
  // earlier body is gone.
  Body3D& body(std::string_view path = "/Box") { return world.Get<Body3D>(path); }
  std::vector<std::string> Met(std::string_view path) { return std::exchange(world.Get<Meetings>(path).met, {}); }

  TestWorld world;
};

TEST_F(SpaceTest, ABodyOnFourSpringsSettlesWhereTheyCarryItsWeight) {
  // Each spring carries a quarter of the weight: 18 × (1 − d) = 36 / 4, so the rays are squeezed to d = 0.5.
  world.LoadText(R"(
- {name: Ground, position: [0, -2, 0], components: {HeightField: {size: 20, cells: 4}}}
- {name: Box, position: [0.3, -1.2, -0.2], rotation: [8, 0, -6], components: {Body3D: {mass: 1}, FourSprings: {}}})");
  world.RunSeconds(6);
  const Transform& box = world.Find("/Box").transform();
  EXPECT_NEAR(box.position().y, -2 + 0.5f, 0.01f);
  // It started 10 degrees off level; the springs right it, if slowly, as their contact points shift with it.
  EXPECT_GT(glm::dot(box.up(), up), std::cos(4 * degToRad));
  EXPECT_NEAR(glm::length(body().velocity()), 0, 0.01f);
}

TEST_F(SpaceTest, AForceAtAPointOffTheCentreTurnsTheBodyAsWellAsPushingIt) {
  world.LoadText(R"(
- {name: Box, components: {Body3D: {mass: 2, size: [1, 1, 1], angularDrag: 0, gravityScale: 0}}})");
  // Pushing the right-hand side forward turns the body about -y, at the torque over the inertia of a box (2 / 6).
  body().AddForceAt(forward, right);
  // One step of half a second: 1 / 2 * 0.5 gives a speed of 0.25. The inertia is 1/3, so a torque
  // of 1 gives 3 * 0.5 = 1.5 radians per second, which the body reports in degrees.
  body().Advance(0.5f);
  EXPECT_NEAR(glm::distance(body().velocity(), forward * 0.25f), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(body().angularVelocity(), -up * (1.5f * radToDeg)), 0, 1e-3f);
  EXPECT_GT(body().VelocityAt(right).z, body().velocity().z);
  world.RunSeconds(0.5f);
  // The step above already turned the box by 0.75 radians and this half second adds as much; sin
  // 1.5 is nearly 1, while either alone would give just 0.68.
  EXPECT_GT(world.Find("/Box").transform().right().z, 0.9f);

  // Through the centre of mass the same push turns nothing.
  world.LoadText(R"(
- {name: Box, components: {Body3D: {mass: 2, gravityScale: 0}}})");
  body().SetCenterOfMass(right);
  body().AddForceAt(forward, right);
  body().Advance(0.5f);
  EXPECT_EQ(body().angularVelocity(), Vec3(0));
}

TEST_F(SpaceTest, ATorqueInTheBodysOwnAxesTurnsItAboutThemAndDragSlowsIt) {
  world.LoadText(R"(
- {name: Box, rotation: [90, 0, 0], components: {Body3D: {size: [1, 1, 1], angularDrag: 0, gravityScale: 0}}})");
  // The box lies on its side, so its own up is not the world's. Turning about that axis leaves the
  // axis in place, which is why it can be compared after the step.
  body().AddRelativeTorque(up);
  body().Advance(0.1f);
  const Vec3 turnsAbout = glm::normalize(body().angularVelocity());
  EXPECT_NEAR(glm::distance(turnsAbout, world.Find("/Box").transform().up()), 0, 1e-3f);

  body().drag = 1;
  body().SetVelocity(forward * 2.f);
  body().Advance(0.5f);
  // Drag divides the speed by 1 + drag * time, here 1 + 1 * 0.5, instead of subtracting a share of
  // it.
  EXPECT_NEAR(body().velocity().z, 2 / 1.5f, 1e-5f);
}

// One ray and what it should find. No distance means that the ray must miss, and the normal then
// goes unread.
struct RayCase {
  const char* name;
  const char* ground;  ///< The field's pose.
  Vec3 origin, direction;
  float length;
  std::optional<float> distance;
  Vec3 normal{0};
};

TEST_F(SpaceTest, ARayMeetsTheHeightFieldAtItsDistanceWithTheFacetsNormal) {
  const float tilt = 30 * degToRad;
  // Distances are in world units even when the direction isn't of length 1: dropping 10 along {1,
  // -1, 0} takes 10 * sqrt(2). On the tilted field the ground at x = 2 has risen by 2 * tan 30 =
  // 1.15, so the ray is that much shorter. Scaling by 2 lifts the hill's top from 3 to 6 and
  // leaves 4.
  const RayCase cases[] = {
      {"straight down on flat ground", "position: [0, -2, 0]", {1, 8, 1}, -up, 20, 10, up},
      {"aslant on flat ground", "position: [0, -2, 0]", {0, 8, 0}, {1, -1, 0}, 20, 10 * std::sqrt(2.f), up},
      {"down on ground tilted about z",
       "rotation: [0, 0, 30]",
       {2, 10, 0},
       -up,
       20,
       10 - 2 * std::tan(tilt),
       {-std::sin(tilt), std::cos(tilt), 0}},
      {"down on a scaled field's hill top", "scale: 2", {0, 10, 0}, -up, 20, 10 - 2 * 3, up},
      {"too short to reach", "position: [0, -2, 0]", {0, 8, 0}, -up, 9.5f, std::nullopt},
      {"upwards", "position: [0, -2, 0]", {0, 8, 0}, up, 20, std::nullopt},
      {"of endless length", "position: [0, -2, 0]", {1, 8, 1}, -up, infinity, 10, up},
      {"upwards for ever", "position: [0, -2, 0]", {0, 8, 0}, up, infinity, std::nullopt},
      {"past the field's side", "position: [0, -2, 0]", {30, 8, 0}, -up, infinity, std::nullopt},
      {"from under the ground", "position: [0, 2, 0]", {0, 0, 0}, -up, 20, std::nullopt},
      {"off the layers cast at", "{position: [0, -2, 0], layer: Water}", {0, 8, 0}, -up, 20, std::nullopt},
      {"with no direction", "position: [0, -2, 0]", {0, 8, 0}, Vec3(0), 20, std::nullopt},
  };
  for (const RayCase& ray : cases) {
    SCOPED_TRACE(ray.name);
    // The pose is spliced into the ground's own mapping. One that sets a layer too is written in
    // braces, which are cut off here.
    const std::string pose =
        ray.ground[0] == '{' ? std::string(ray.ground).substr(1, strlen(ray.ground) - 2) : ray.ground;
    // A hill of 3 stands on the middle vertex of an even grid: its top is a point of the surface.
    const std::string hill =
        std::string(ray.name).find("hill") != std::string::npos ? ", hills: [{at: [0, 0], radius: 4, height: 3}]" : "";
    world.LoadText("- {name: Ground, " + pose + ", components: {HeightField: {size: 40, cells: 20" + hill + "}}}");
    const std::optional<SpaceHit> hit = Space::Raycast(ray.origin, ray.direction, ray.length, LayerMask::Of({0}));
    ASSERT_EQ(hit.has_value(), ray.distance.has_value());
    // Misses end here, so the ray with no direction never reaches the normalize below, which can't
    // handle a zero vector.
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *ray.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->point, ray.origin + glm::normalize(ray.direction) * *ray.distance), 0, 1e-3f);
    // Several facets meet at the hill's top, each with a normal of its own, so none is expected
    // there.
    if (hill.empty()) EXPECT_NEAR(glm::distance(hit->normal, ray.normal), 0, 1e-4f);
    EXPECT_EQ(hit->ground.get(), &world.Get<HeightField>("/Ground"));
  }
}

TEST_F(SpaceTest, AGroundedObjectStandsOnTheSurfaceBelowOrAboveIt) {
  world.LoadText(R"(
- {name: Ground, position: [0, -3, 0], components: {HeightField: {size: 20, cells: 10, hills: [{at: [2, 2], radius: 3, height: 2}]}}}
- {name: Low, position: [2, -40, 2], components: {OnGround: 0.5}}
- {name: Away, position: [50, 7, 0], components: {OnGround: {}}})");
  world.Run();
  // Cells are 2 wide, so the hill's peak at {2, 2} falls on a vertex and has its full height. The
  // object is lifted from far below to 0.5 above it. Away is beyond the field's edge at 10 and
  // keeps its place.
  EXPECT_NEAR(world.Find("/Low").transform().position().y, -3 + 2 + 0.5f, 1e-4f);
  EXPECT_EQ(world.Find("/Away").transform().position(), Vec3(50, 7, 0));
}

TEST_F(SpaceTest, SpheresAreToldWhenTheyMeetAndPartOnlyWhereTheirLayersMeet) {
  // Rock lies inside the sign's ball from the start, but their layers don't meet, so neither may
  // hear of the other.
  world.LoadText(R"(
- {name: Kart, layer: Player, position: [10, 0, 0], components: {TriggerSphere: 1, Meetings: {}}}
- {name: Sign, layer: Ignore_Raycast, position: [0, 0, 0], scale: 2, components: {TriggerSphere: 1, Meetings: {}}}
- {name: Rock, layer: Ground, position: [0, 0, 0.5], components: {TriggerSphere: 1, Meetings: {}}})");
  Transform& kart = world.Find("/Kart").transform();
  // The sign's ball is scaled to a radius of 2, so they meet nearer than 3.
  kart.SetPosition({3.1f, 0, 0});
  world.Run();
  EXPECT_THAT(Met("/Sign"), IsEmpty());
  kart.SetPosition({2.9f, 0, 0});
  world.Run();
  EXPECT_THAT(Met("/Sign"), ElementsAre("enter Kart"));
  EXPECT_THAT(Met("/Kart"), ElementsAre("enter Sign"));
  EXPECT_TRUE(world.Get<TriggerSphere>("/Kart").IsTouching(world.Get<TriggerSphere>("/Sign")));
  // Staying in touch must not raise the event again.
  world.RunSeconds(1);
  EXPECT_THAT(Met("/Sign"), IsEmpty());

  // Switching off and destroying both count as parting. The sign learns of it in a later frame and
  // can still read the kart's name.
  world.Find("/Kart").SetActive(false);
  world.Run();
  EXPECT_THAT(Met("/Sign"), ElementsAre("exit Kart"));
  world.Find("/Kart").SetActive(true);
  world.Run();
  EXPECT_THAT(Met("/Sign"), ElementsAre("enter Kart"));
  world.Find("/Kart").Destroy();
  world.Run(2);
  EXPECT_THAT(Met("/Sign"), ElementsAre("exit Kart"));
  EXPECT_THAT(Met("/Rock"), IsEmpty());
}

}  // namespace
