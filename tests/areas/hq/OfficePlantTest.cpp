/*
 * Tips a potted plant over and checks that it stays down while the camera has it in view, then
 * rights itself once the camera is moved away.
 */
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"

using namespace engine;

namespace {

TEST_F(Arena, AKnockedOverOfficePlantLiesWhereItFellUntilNobodySeesItThenStandsUp) {
  Build("- {name: Plant, prefab: hq/potted_plant, position: [4, 0, 0.5]}\n");
  Body& plant = world.Get<Body>("/Plant");
  plant.SetAngle(90);
  world.RunSeconds(1);
  EXPECT_GT(std::abs(plant.angle()), 45) << "still lying in view";

  // The plant is at x 4, so a camera at 200 cannot see it.
  LevelSpecific::S->BoboCam->InstantMove({200, 0}, false);
  world.RunSeconds(0.5f);
  EXPECT_NEAR(plant.angle(), 0, 1) << "stood up out of sight";
  EXPECT_NEAR(plant.position().x, 4, 1.5f) << "where it fell";
  EXPECT_FALSE(world.hasFaults());
}

}  // namespace
