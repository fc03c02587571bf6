/*
 * Runs one lift scenario twice, downwards and upwards, in an arena with a shaft under the lift.
 * The test sends Bobo in, follows the fence through opening and closing, then lets the platform
 * travel for three seconds and compares its velocity and his height with the case's sign.
 */
#include "areas/metro/Metro_Entrance.h"
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"

using namespace engine;

namespace {

struct LiftCase {
  const char* name;
  const char* direction;
  float sign;  ///< Of the platform's travel.
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const LiftCase& lift, std::ostream* out) { *out << lift.name; }

const LiftCase liftCases[] = {{"Down", "DOWN", -1}, {"Up", "UP", 1}};

/// A lift at x 4 over a shaft in the floor, which leads nowhere: its visitor stays on the moving platform.
class MetroEntranceTest : public Arena, public testing::WithParamInterface<LiftCase> {
 protected:
  void BuildLift(const LiftCase& lift) {
    // The arena's floor ends at x 2 and FarFloor starts at 6, which leaves a gap 4 wide with the
    // lift in its middle. Doubled braces come out of fmt as single ones, so only the lone pair
    // after direction is filled in.
    Build(Block("FarFloor", 6, -30, 100, 0) + fmt::format(R"(- name: Lift
  prefab: metro/entrance
  position: [4, 0]
  components: {{Metro_Entrance: {{DoorType: TO_DOOR, direction: {}}}}}
)",
                                                          lift.direction),
          2);
    entrance = &world.Get<Metro_Entrance>("/Lift");
  }

  Vec3 fenceScale() const { return entrance->FenceTransform->localScale(); }

  Ref<Metro_Entrance> entrance;
};

TEST_P(MetroEntranceTest, OpensItsFenceTakesTheVisitorBehindItAndCarriesHimAway) {
  const LiftCase& lift = GetParam();
  BuildLift(lift);
  const float fenceDepth = entrance->FenceTransform->position().z;
  entrance->Enter(bobo.get(), 0);
  EXPECT_FALSE(entrance->actionModule->isEnabled) << "nobody else takes the lift meanwhile";

  // The open scale has to be seen first: a fence that never moved could otherwise meet the wait
  // for its normal scale at once.
  ASSERT_TRUE(world.RunUntil([&] { return fenceScale() == entrance->Fence_OpenScale; }, 1));
  ASSERT_TRUE(world.RunUntil([&] { return fenceScale() == entrance->Fence_NormalScale; }, 5)) << "it closes behind him";
  EXPECT_NEAR(position().x, entrance->BackgroundTransform->position().x, 0.3f);
  EXPECT_GT(bobo->bodyTransform->position().z, fenceDepth) << "the fence is in front of him";
  EXPECT_FALSE(LevelSpecific::S->BoboCam->shouldFollow);

  const float startHeight = position().y;
  world.RunSeconds(3);
  // With sign -1 the expected y velocity is minus ElevatorSpeed, with 1 it is plus, and x stays 0
  // both ways.
  const Vec2 travel = up2 * lift.sign * entrance->ElevatorSpeed;
  EXPECT_NEAR(entrance->platform->velocity().x, travel.x, 1e-4f);
  EXPECT_NEAR(entrance->platform->velocity().y, travel.y, 1e-4f) << "with no scene to go to, it keeps going";
  // Multiplying by the sign turns a descent into a positive distance, so one comparison serves
  // both directions.
  EXPECT_GT((position().y - startHeight) * lift.sign, 2) << "he rides along";
  EXPECT_NEAR(position().y - entrance->platform->position().y, startHeight, 0.5f) << "standing on the platform";
  EXPECT_FALSE(world.hasFaults());
}

INSTANTIATE_TEST_SUITE_P(Lifts, MetroEntranceTest, testing::ValuesIn(liftCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
