/*
 * Follows a player through a pair of linked air vents, where the crawl ends in a jump from one
 * hole to the other. The jump moves the body and the camera rig by the same shift, while a second
 * camera goes on filming the old place onto a quad that fades out over the new view.
 * RunUntilTheJump brings a test to the frame of that jump, and the checks then compare positions,
 * transparency and switched-on parts from there. Other tests cover a change of window size, a
 * character who isn't the player, and the sizing of the quad.
 */
#include "areas/hq/HQ_AirVent.h"
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

/// Two vents 14 apart with a wall between them; coming back to the first one frames its room.
class HQ_AirVentTest : public Arena {
 protected:
  // Only the In vent names camera bounds, so arriving there should frame the room, while arriving
  // at Out should frame nothing.
  void SetUp() override {
    Build(R"(- name: Vents
  prefab: hq/vent_pair
  overrides:
    In: {position: [3, 1.1], components: {HQ_AirVent: {camBounds: /Room}}}
    Out: {position: [17, 1.1]}
- {name: Wall, layer: Ground, position: [10, 10], components: {BoxCollider: [2, 20]}}
- {name: Room, position: [2, 5], components: {CamBounds: {size: [16, 9], ForScriptOnly: true}}}
- {prefab: hq/vent_camera}
- {name: Friend, prefab: npcs/villagers/farmer, position: [-6, 1.4]}
)");
    in = &world.Get<HQ_AirVent>("/Vents/In");
    out = &world.Get<HQ_AirVent>("/Vents/Out");
    manager = &world.Get<HQ_AirVent_CameraManager>("/AirVents");
  }

  BoboCamera& camera() const { return *LevelSpecific::S->BoboCam; }
  Vec2 rig() const { return camera().camRig->position2(); }
  float pictureAlpha() const { return manager->mat_camera->color.a; }
  /// The belly and the face are drawn by more than the body's material.
  float bellyAlpha() const { return bobo->bodyRenderer->color.a; }
  float eyeAlpha() const { return bobo->Face()->eyes->EyeLeft_Renderer->color.a; }
  // The way from one hole to its partner: to the right when starting from In, to the left when
  // starting from Out. Both the jump and the old view's camera are measured against it.
  Vec2 HoleShift(const HQ_AirVent& from) const {
    return from.Linked_AirVent->transform_Hole->position2() - from.transform_Hole->position2();
  }
  /// Runs frame by frame until the body has jumped, and returns where the body and the camera rig were just before.
  std::pair<Vec2, Vec2> RunUntilTheJump() {
    Vec2 body = position(), camRig = rig();
    // A crawl moves the body a little per frame and the jump across the wall moves it much
    // farther, so more than 5 in one frame marks the jump. Both places are stored before a frame
    // is run, so on leaving the loop they still hold the values from just before it.
    for (int frame = 0; glm::distance(position(), body) < 5; ++frame) {
      body = position();
      camRig = rig();
      EXPECT_FALSE(manager->canBoboBeDetected()) << "from the start of the crawl";
      world.Run();
      // The function returns a value, so an ASSERT can't end it; the failure is recorded and the
      // loop is left by hand, or a crawl that never jumps would hang the test.
      if (frame > 120) ADD_FAILURE() << "the crawl never carried him";
      if (frame > 120) break;
    }
    return {body, camRig};
  }

  Ref<HQ_AirVent> in, out;
  Ref<HQ_AirVent_CameraManager> manager;
};

TEST_F(HQ_AirVentTest, ACrawlHidesThePlayerUntilHeHasFadedBackInAtTheOtherEnd) {
  world.RunSeconds(0.5f);
  bobo->Teleport(Vec2{3, 1.5f});
  world.RunSeconds(0.5f);
  EXPECT_TRUE(manager->canBoboBeDetected());
  EXPECT_FALSE(manager->enabled()) << "nothing is laid over the screen before a crawl";
  in->Activate(bobo.get(), 0);
  // Both ends are shut off by the call itself, before a frame has run.
  EXPECT_FALSE(in->am->isEnabled);
  EXPECT_FALSE(out->am->isEnabled) << "nobody starts from the other end meanwhile";
  EXPECT_EQ(bobo->bodyRb->type(), BodyType::Kinematic);

  const Vec2 shift = HoleShift(*in);
  const auto [bodyBefore, rigBefore] = RunUntilTheJump();
  EXPECT_NEAR(position().x - bodyBefore.x, shift.x, 1e-3f);
  // The tolerance is wider than the body's because the rig also does its ordinary following in the
  // same frame as the jump.
  EXPECT_NEAR(rig().x - rigBefore.x, shift.x, 0.05f) << "the camera jumps with him, and only follows on as ever";
  EXPECT_EQ(camera().GetCurrentCamBounds(), nullptr) << "the far end frames nothing of its own";
  EXPECT_EQ(eyeAlpha(), 0) << "his face is gone with him, not left floating in the duct";
  EXPECT_EQ(bellyAlpha(), 0);

  // The body was made Kinematic for the crawl, so its return to Dynamic marks the moment when the
  // player is let go. The vents take a little longer, hence the extra second before their grids
  // and actions are checked.
  ASSERT_TRUE(world.RunUntil([&] { return bobo->bodyRb->type() == BodyType::Dynamic; }, 2));
  EXPECT_EQ(eyeAlpha(), 1);
  EXPECT_EQ(bellyAlpha(), 1);
  EXPECT_TRUE(manager->canBoboBeDetected()) << "seen again once he is out";
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput) << "his own again";
  world.RunSeconds(1);
  EXPECT_TRUE(in->am->isEnabled);
  EXPECT_TRUE(out->am->isEnabled);
  EXPECT_EQ(in->transform_Grid->localPosition(), HQ_AirVent::pos_gridClosed);
  EXPECT_EQ(out->transform_Grid->localPosition(), HQ_AirVent::pos_gridClosed);
  EXPECT_NEAR(position().x, out->transform_Hole->position().x, 1);
  EXPECT_LT(position().y, 2) << "and stands on the floor";
  EXPECT_FALSE(world.hasFaults());
}

TEST_F(HQ_AirVentTest, TheOldViewDissolvesInAQuarterSecondFollowingThePlayerCamera) {
  bobo->Teleport(Vec2{17, 1.5f});
  world.RunSeconds(1);
  // Goes from Out to In, so the shift is negative here and the trip ends at the vent that frames
  // the room.
  out->Activate(bobo.get(), 0);
  const Vec2 shift = HoleShift(*out);
  RunUntilTheJump();
  ASSERT_TRUE(manager->enabled());
  EXPECT_TRUE(manager->renderer_Quad->enabled());
  EXPECT_TRUE(manager->cam->enabled());
  EXPECT_EQ(pictureAlpha(), 1) << "the first frame after the jump still shows only the old view";

  float alpha = pictureAlpha();
  int frames = 0;
  while (manager->enabled() && frames < 60) {
    const Vec3 eye = manager->targetCamera_transform->position();
    const Vec3 filmed = manager->transform_cam->position();
    // The old view follows the player's camera at a fixed distance: when that one moves after the
    // jump, this one moves as much beside the old vent. Subtracting the shift leads back there.
    EXPECT_NEAR(filmed.x, eye.x - shift.x, 1e-3f) << "it films where the camera was";
    EXPECT_NEAR(filmed.z, eye.z + manager->offset_z, 1e-4f);
    EXPECT_EQ(manager->cam->orthographicSize, manager->targetCamera_component->orthographicSize);
    EXPECT_EQ(Vec2(manager->transform_Quad->localScale()), camera().camRect().size());
    world.Run();
    ++frames;
    // The picture may hold its strength for a frame but never gains any.
    EXPECT_LE(pictureAlpha(), alpha);
    alpha = pictureAlpha();
  }
  // Counted at 60 frames a second: a fade of a quarter of a second is 15 frames, and 14 to 16
  // pass.
  EXPECT_NEAR(frames, HQ_AirVent_CameraManager::duration_fade * 60, 1.5f);
  EXPECT_EQ(pictureAlpha(), 0);
  EXPECT_FALSE(manager->renderer_Quad->enabled());
  EXPECT_FALSE(manager->cam->enabled());
  EXPECT_FALSE(manager->cam_playerOverdraw->enabled());

  world.RunSeconds(1.5f);
  EXPECT_EQ(camera().GetCurrentCamBounds(), &world.Get<CamBounds>("/Room")) << "back in the room that it frames";
}

TEST_F(HQ_AirVentTest, TheOldViewKeepsToTheWindowsSizeWhenItChangesDuringACrawl) {
  in->Activate(bobo.get(), 0);
  RunUntilTheJump();
  // The window outlives this test, so its size is kept here and put back at the end for the tests
  // that follow.
  const Vec2i before = Window::Get().size();
  ASSERT_TRUE(Window::Get().SetMode({900, 700}, false));
  world.Run();
  // The render texture, the camera's target and the quad's material have to agree after the
  // resize. If one kept an old texture, the quad would show a picture that is no longer being
  // drawn.
  EXPECT_EQ(manager->renderTexture->size(), Vec2i(900, 700));
  EXPECT_EQ(manager->cam->target, manager->renderTexture);
  EXPECT_EQ(manager->mat_camera->texture, manager->renderTexture) << "the quad shows the resized view";
  ASSERT_TRUE(Window::Get().SetMode(before, false));
}

TEST_F(HQ_AirVentTest, OnlyTheFirstPlayerCrawls) {
  in->Activate(&world.Get<NPC>("/Friend"), 0);
  // Half a second gives a crawl time to show itself: a closed grid, an enabled action and a player
  // who can still be detected mean that none began.
  world.RunSeconds(0.5f);
  EXPECT_TRUE(in->am->isEnabled);
  EXPECT_TRUE(manager->canBoboBeDetected());
  EXPECT_EQ(in->transform_Grid->localPosition(), HQ_AirVent::pos_gridClosed);
}

TEST_F(HQ_AirVentTest, TheQuadIsResizedOnlyWhenBothItsSidesDifferFromTheView) {
  const Vec2 view = camera().camRect().size();
  struct Case {
    Vec2 before, after;
  };
  // With both sides off, the quad takes the view's size. With one side already equal to the
  // view's, it is left alone, so a quad of the right width keeps its height of 1.
  for (const Case& size : {Case{{1, 1}, view}, Case{{view.x, 1}, {view.x, 1}}, Case{{1, view.y}, {1, view.y}}}) {
    manager->transform_Quad->SetLocalScale({size.before, 1});
    manager->CheckQuadSize();
    EXPECT_EQ(Vec2(manager->transform_Quad->localScale()), size.after) << size.before.x << ", " << size.before.y;
  }
}

}  // namespace
