#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

Rect DrawnBounds(const Object& object) {
  Rect bounds = Rect::Nothing();
  for (const Renderer* piece : object.GetAllInChildren<Renderer>()) bounds.Include(piece->bounds());
  return bounds;
}

TEST(Ground, HollowsAreAirInsideRock) {
  TestWorld world;
  world.LoadText("- {prefab: ground/cave, components: {Ground: {hollows: [[[0, 0], [20, 0], [20, 8], [0, 8]]]}}}");
  EXPECT_TRUE(Physics::OverlapPoint({10, 4}).empty());
  EXPECT_NEAR(Physics::Raycast({10, 4}, -up2, 10).point.y, 0, 0.02f);
  EXPECT_NEAR(Physics::Raycast({10, 4}, right2, 20).point.x, 20, 0.02f);
}

TEST(Ground, GrowsOnTopWhicheverWayItsShapeIsGivenExceptWhereBare) {
  const struct {
    std::string_view components;
    bool grows;
  } cases[] = {{"Ground: [[0, 0], [30, 0], [30, -9], [0, -9]]", true},
               {"Ground: [[0, 0], [0, -9], [30, -9], [30, 0]]", true},
               {"VertexBlock: [[0, 0], [30, 0], [30, -9], [0, -9]]", true},
               {"Ground: {outline: [[0, 0], [30, 0], [30, -9], [0, -9]], bare: [[-1, -1, 31, 1]]}", false}};
  for (const auto& [components, grows] : cases) {
    TestWorld world;
    world.LoadText(fmt::format("- {{prefab: ground/village, components: {{{}}}}}", components));
    EXPECT_EQ(DrawnBounds(world.Find("/Ground")).max.y > 0.3f, grows) << components;
  }
}

TEST(ScreenEffects, PuffsTakeTurnsInFrontOfTheCharacters) {
  TestWorld world;
  world.LoadText("- {prefab: effects/screen_effects}");
  ScreenEffects& effects = *ScreenEffects::S;
  effects.LaunchPuffParticle({1, 2, 3});
  EXPECT_EQ(effects.PuffParticle2->particleCount(), 15);
  EXPECT_EQ(effects.PuffParticle->particleCount(), 0);
  effects.LaunchPuffParticle({4, 5, 6});
  EXPECT_EQ(effects.PuffParticle->particleCount(), 15);
  EXPECT_EQ(effects.PuffParticle->transform().position(), Vec3(4, 5, -5));
}

}  // namespace
