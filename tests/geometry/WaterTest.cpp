/*
 * Drops things into a pool or a trough and reads the columns of the water directly, to see which
 * of them move and whether they come to rest.
 */
#include "geometry/water/Water.h"

#include "characters/Arena.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/water/VeskWater.h"

using namespace engine;

namespace {

class Pool : public Arena {
 protected:
  Bobolulu::Water::Water& Fill(float x) {
    Build(fmt::format("- {{prefab: water/pool, position: [{}, -4], components: {{Water: [5, 3]}}}}\n", x), 2);
    return world.First<Bobolulu::Water::Water>();
  }
};

TEST_F(Pool, ASplashHitsTheNearestColumnAndWaitsUntilItIsSeen) {
  auto& water = Fill(60);
  ASSERT_EQ(water.Points.size(), 11u);
  // The pool runs from x 60 to 65 with a column every 0.5, so 61.25 goes to column 2 and 65 to
  // column 10, while 59.9 lies outside and moves nothing.
  for (const float x : {59.9f, 61.25f, 65.f, 65.1f}) water.Splash(x, -50, 2);
  world.RunSeconds(0.5f);
  for (size_t i = 0; i < water.Points.size(); ++i) {
    // The speed of -50 is held to MaxVelocity and then doubled by the last argument. Half a second
    // later it is unchanged, as the pool is too far off to be seen.
    EXPECT_EQ(water.Points[i].Velocity, i == 2 || i == 10 ? -2 * water.MaxVelocity : 0) << i;
  }
}

TEST_F(Pool, AFallingPlayerRipplesItAndFloatsUntilItCalms) {
  auto& water = Fill(3);
  bobo->Teleport(Vec2(5.5f, 3), false);
  ASSERT_TRUE(Reaches(State::Swim));
  // The ripple has to spread from x 5.5 to the first column, at x 3.
  EXPECT_TRUE(world.RunUntil([&] { return water.Points.front().Y < -0.01f; }, 1));
  bobo->Teleport(Vec2(0, 2));
  world.RunSeconds(10);
  for (const auto& point : water.Points) EXPECT_NEAR(point.Y, 0, 0.005f);
}

TEST_F(Pool, ATroughDentsUnderWhatFallsIn) {
  Build("- {prefab: water/trough, position: [10, 1]}\n- {prefab: interaction/ball, position: [10, 40]}\n");
  const VeskWater& water = world.First<VeskWater>();
  ASSERT_EQ(water.m_Columns.size(), 26u);
  ASSERT_TRUE(world.RunUntil([&] { return water.m_Columns[12].currentHeight < 0.9f; }));
  EXPECT_NEAR(water.m_Columns.front().currentHeight, 1, 0.001f);
}

}  // namespace
