/*
 * Checks that a displaced crate returns home only when nobody could see it leave or arrive.
 */
#include "characters/Arena.h"
#include "engine/physics/Body.h"

namespace {

using Resetter = Arena;

TEST_F(Resetter, PropGoesHomeOnlyOnceNeitherItNorItsHomeIsInView) {
  Build(R"(
- prefab: interaction/crate
  position: [5, 0.8]
  components:
    VisibilityDetector: {}
    CustomBounds: 2
    RigidbodyResetter: {visibilityDetector: ., customBounds: .})");
  auto& crate = world.Get<engine::Body>("/Crate");
  ASSERT_TRUE(world.RunUntil([&] { return crate.sleeping(); }));
  world.Run(2);
  crate.SetPosition({60, 0.8f});
  // The crate is out of view here, but its home at x 5 isn't, so it has to stay.
  world.RunSeconds(7);
  EXPECT_NEAR(crate.position().x, 60, 0.1f);

  // Now both places are far from the player.
  bobo->Teleport(engine::Vec2(-60, 1.5f));
  world.RunSeconds(7);
  EXPECT_NEAR(crate.position().x, 5, 0.1f);
}

}  // namespace
