/*
 * Checks where the game's cameras come to rest once simulated time has let their movement settle.
 * Most tests build a small arena, move Bobo or change what the camera reacts to, and then call
 * ExpectShot, which itself advances the world before comparing. Steps within a test therefore
 * build on each other, and their order matters. The last two tests read the split screen and the
 * inset camera through their own singletons.
 */
#include "characters/Arena.h"
#include "characters/camera/BoboCamera_Multiplayer.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/SplitCamera.h"
#include "characters/camera/ZoomManager.h"

using namespace engine;

namespace {

class CameraTest : public Arena {
 protected:
  BoboCamera_SinglePlayer& camera() const { return *BoboCamera_SinglePlayer::S; }

  // The size is half the height of the view, so bounds 12 high give 6.
  void ExpectShot(Vec2 center, float size) {
    world.RunSeconds(4);
    EXPECT_NEAR(camera().camRect().center().x, center.x, 0.05f);
    EXPECT_NEAR(camera().camRect().center().y, center.y, 0.05f);
    EXPECT_NEAR(camera().camRect().extents().y, size, 0.05f);
  }
};

TEST_F(CameraTest, BoundsAndInfluencePointsShapeTheShot) {
  // Influence 0.5 lands halfway between the free shot (0, 4), 9 and the full one (4, 5), 6. The
  // HORIZONTAL zone 20 wide spans x -6 to 14. At 16:9 a half-height of 4.5 reaches 8 to each side,
  // so the view stops at -6 + 8 = 2 instead of following him to 0.
  const struct {
    const char* component;
    Vec2 center;
    float size;
  } cases[] = {
      {"", {0, 4}, 9},
      {"CamBounds: {size: [16, 12]}", {4, 5}, 6},
      {"CamBounds: {size: [16, 12], Influence: 0.5}", {2, 4.5f}, 7.5f},
      {"CamBounds: {size: [16, 12], ForScriptOnly: true}", {0, 4}, 9},
      {"CamBounds: {size: [60, 9], Axis: HORIZONTAL, targetOffset: [0, 1]}", {0, 6}, 4.5f},
      {"CamBounds: {size: [20, 9], Axis: HORIZONTAL}", {2, 5}, 4.5f},
      {"CamBounds: {size: [16, 60], Axis: VERTICAL}", {4, 4}, 4.5f},
      {"BoboCam_PositionInfluence: {DetectionRadius: 9, FullFocusRadius: 5, InfluenceSizeToo: true}", {4, 5}, 6},
  };
  for (const auto& [component, center, size] : cases) {
    SCOPED_TRACE(component);
    Build(fmt::format("- {{name: Zone, position: [4, 5], components: {{{}}}}}\n", component));
    ExpectShot(center, size);
  }
}

TEST_F(CameraTest, LeavingInnerBoundsReturnsToTheOuterOnes) {
  Build(R"(
- {name: Hall, position: [0, 5], components: {CamBounds: {size: [32, 18]}}}
- {name: Nook, position: [10, 2], components: {CamBounds: {size: [4, 4]}}}
)");
  bobo->Teleport({10, 2});
  ExpectShot({10, 2}, 2);
  bobo->Teleport({5, 2});
  ExpectShot({0, 5}, 9);
  world.Find("/Hall").SetActive(false);
  ExpectShot({5, 4}, 9);
}

TEST_F(CameraTest, KeepsExtraTargetsInFrameAndStandsStillWhenManual) {
  Build("- {name: Friend, position: [40.5, 1.5]}\n");
  camera().AddTarget(&world.Find("/Friend").transform());
  // 20.25 is midway between Bobo at 0 and the friend at 40.5. At 16:9 a half-height of 13.5
  // reaches 24 to each side, which leaves 3.75 beyond both.
  ExpectShot({20.25f, 4}, 13.5f);
  camera().SetManual(true);
  // The target is destroyed without being removed from the camera first, so the return to the free
  // shot below also shows that a dead target no longer counts.
  world.Find("/Friend").Destroy();
  ExpectShot({20.25f, 4}, 13.5f);
  camera().SetManual(false);
  ExpectShot({0, 4}, 9);
}

TEST_F(CameraTest, AShakeOfNoLengthDuringAShakeLeavesThePositionFinite) {
  Build();
  camera().Shake(1, 2);
  world.Run(5);
  EXPECT_NE(camera().trueCamTransform->localPosition(), Vec3(0));
  // Zero is the length for which a progress of elapsed time over length would not be a finite
  // number.
  camera().Shake(0, 1);
  world.Run();
  EXPECT_TRUE(IsFinite(camera().trueCamTransform->position()));
  ExpectShot({0, 4}, 9);
}

TEST_F(CameraTest, TheScreenSplitsWhenThePlayersPartAndOnlyJoinsOnceTheyAreClose) {
  using Bobolulu::SplitCamera::SplitCameraState;
  Build("", 100, "kit/coop");
  auto& split = *Bobolulu::SplitCamera::SplitCamera::S;
  Bobo& lulu = world.Get<Bobo>("/Lulu");
  // The order carries the test: 20 is less than 29, which stays merged, yet it must stay split
  // when reached from 31. Joining needs a smaller distance than splitting, so players near the
  // limit don't make the screen flicker.
  const std::pair<float, SplitCameraState> steps[] = {{29, SplitCameraState::Merged},
                                                      {31, SplitCameraState::Split},
                                                      {20, SplitCameraState::Split},
                                                      {15, SplitCameraState::Merged}};
  for (const auto [distance, expected] : steps) {
    lulu.Teleport({distance, 2});
    world.RunSeconds(3);
    EXPECT_EQ(split.State, expected) << distance;
    EXPECT_TRUE(split.BoboCamera1->Contains(position()));
    EXPECT_TRUE((expected == SplitCameraState::Split ? split.BoboCamera2 : split.BoboCamera1)
                    ->Contains(lulu.bodyRb->position()));
  }
}

TEST_F(CameraTest, TheInsetOpensOverItsPointAndClosesByItself) {
  Build("- {prefab: cameras/zoom}\n- {name: View, position: [50, 3], components: {CamBounds: {size: [6, 4]}}}");
  ZoomManager& zoom = *ZoomManager::S;
  zoom.Launch(&world.Get<CamBounds>("/View"), bobo->bodyTransform, bobo->bodyTransform);
  world.RunSeconds(1);
  EXPECT_EQ(zoom.cam->transform().position2(), Vec2(50, 3));
  EXPECT_EQ(zoom.cam->orthographicSize, 6);
  EXPECT_GT(zoom.CurrentLerp, 0.95f);
  zoom.Stop();
  world.RunSeconds(1);
  EXPECT_FALSE(zoom.cam->enabled());
}

}  // namespace
