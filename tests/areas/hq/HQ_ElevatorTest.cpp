/*
 * Loads two linked elevator cabins into an arena, starts rides and checks where the player, the
 * camera, the doors and the cabin's cover end up. BuildCabins has to run first, since it fills the
 * two references that the tests go through. Launch and StartSequence set a ride or a door movement
 * going, and it advances as the world is stepped, so the tests run frames until isDone or a time
 * limit before they look at the result.
 */
#include "areas/hq/HQ_Elevator.h"
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionFX.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

/// A cabin at x 4 on the floor rides to one at x 12 on a floor 40 below.
class HQ_ElevatorTest : public Arena {
 protected:
  // The extra text is appended to the same YAML list, so it must consist of whole items that start
  // at the first column. The lower floor's block ends at y -40, which is the height the lower
  // cabin stands at.
  void BuildCabins(const std::string& extra = "") {
    Build(Block("LowerFloor", 0, -50, 30, -40) + R"(- name: Upper
  prefab: hq/elevator
  position: [4, 0]
  components: {HQ_Elevator: {linkedElevator: /Lower}}
- name: Lower
  prefab: hq/elevator
  position: [12, -40]
  components: {HQ_Elevator: {linkedElevator: /Upper}}
)" + extra);
    upper = &world.Get<HQ_Elevator>("/Upper");
    lower = &world.Get<HQ_Elevator>("/Lower");
  }

  // Both scales are compared exactly, so a door still on its way counts as not closed.
  static bool DoorsClosed(const HQ_Elevator& cabin) {
    return cabin.transform_doorL->localScale() == HQ_Elevator::door_closedScale &&
           cabin.transform_doorR->localScale() == HQ_Elevator::door_closedScale;
  }
  static Color Cover(const HQ_Elevator& cabin) { return cabin.mat_cache->color; }
  Vec2 rig() const { return LevelSpecific::S->BoboCam->camRig->position2(); }

  Ref<HQ_Elevator> upper, lower;
};

TEST_F(HQ_ElevatorTest, ARideFlashesTheCabinAndBringsThePlayerOutOfTheOtherOneWithTheSameFraming) {
  BuildCabins();
  // The cabins are the same prefab at (4, 0) and (12, -40), so this comes to about (8, -40). Body
  // and camera rig must both jump by it for the framing to stay the same.
  const Vec2 shift = lower->walkPos->position2() - upper->walkPos->position2();
  upper->Launch(bobo.get(), 0);
  EXPECT_FALSE(upper->isDone);

  float brightest = 0;
  int frames = 0;
  Vec2 bodyBefore = position(), rigBefore = rig();
  // The carry covers about 41 in one frame, far more than a step on foot, so a move of 10 or more
  // marks it. The loop ends with the two "before" values taken one frame ahead of the jump.
  while (glm::distance(position(), bodyBefore) < 10) {
    bodyBefore = position();
    rigBefore = rig();
    world.Run();
    brightest = std::max(brightest, Cover(*upper).r);
    // Without this limit of 600 frames a ride that never carries him would loop forever.
    ASSERT_LT(++frames, 60 * 10) << "the ride never carried him";
  }
  EXPECT_EQ(brightest, 1) << "the cabin's screen goes white in the middle of the ride";
  EXPECT_EQ(Cover(*upper), Color::black) << "and black again before the jump";
  EXPECT_TRUE(lower->meshRenderer_cache->enabled());
  EXPECT_EQ(Cover(*lower), Color::black) << "the other cabin is dark on arrival";
  EXPECT_NEAR(bobo->bodyTransform->position().z, lower->walkPos->position().z, 1e-4f) << "behind its doors";
  const Vec2 rigShift = rig() - rigBefore, bodyShift = position() - bodyBefore;
  EXPECT_NEAR(rigShift.x, shift.x, 1e-3f);
  EXPECT_NEAR(rigShift.y, shift.y, 1e-3f);
  EXPECT_NEAR(bodyShift.x, shift.x, 0.05f);
  EXPECT_NEAR(bodyShift.y, shift.y, 0.3f) << "set down on the lower floor";

  // The carry is the middle of the ride; the doors still have to let him out and shut before
  // isDone is set.
  ASSERT_TRUE(world.RunUntil([&] { return upper->isDone; }, 6));
  EXPECT_TRUE(DoorsClosed(*upper));
  EXPECT_TRUE(DoorsClosed(*lower));
  EXPECT_FALSE(upper->meshRenderer_cache->enabled());
  EXPECT_FALSE(lower->meshRenderer_cache->enabled());
  EXPECT_EQ(bobo->bodyTransform->position().z, 0) << "in front of the doors that closed behind him";
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput) << "his own again";
  EXPECT_NEAR(position().x, lower->walkPos->position().x, 0.5f);
  EXPECT_FALSE(world.hasFaults());
}

TEST_F(HQ_ElevatorTest, ArrivingAtTheEndOfAFloorShowsNothingPastItsBounds) {
  // The lower cabin stands 4 from the left of its floor's view, so the ride's framing would look past that edge.
  BuildCabins(
      "- {name: LowerView, position: [38, -35], components: {CamBounds: {size: [60, 18], Axis: HORIZONTAL}}}\n");
  // The bounds are 60 wide around x 38, so they start at 38 - 30 = 8.
  const float leftEdge = 8;
  upper->Launch(bobo.get(), 0);
  ASSERT_TRUE(world.RunUntil([&] { return position().y < -30; }, 10)) << "the ride never carried him";
  // The new bounds may take a few frames to be picked up after the jump. The frame run after that
  // lets the camera apply them before its edge is measured.
  ASSERT_TRUE(world.RunUntil([&] { return LevelSpecific::S->BoboCam->GetCurrentCamBounds() != nullptr; }, 0.2f));
  world.Run();
  EXPECT_GE(LevelSpecific::S->BoboCam->camRect().min.x, leftEdge - 0.01f) << "already on the frame after";
  ASSERT_TRUE(world.RunUntil([&] { return upper->isDone; }, 6));
  EXPECT_FALSE(world.hasFaults());
}

TEST_F(HQ_ElevatorTest, ARiderKeptOutOfTheCabinGetsTheControlsBackAndTheDoorsClose) {
  // The bars fill x 1.5 to 2.5 between the player and the cabin at 4, so he cannot walk in.
  BuildCabins(Block("Bars", 1.5f, 0, 2.5f, 30));
  upper->Launch(bobo.get(), 0);
  world.RunSeconds(1);
  EXPECT_FALSE(DoorsClosed(*upper)) << "the doors wait open for him a while";
  ASSERT_TRUE(world.RunUntil([&] { return upper->isDone; }, 10));
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput) << "his own again";
  EXPECT_TRUE(DoorsClosed(*upper));
  EXPECT_LT(position().x, 1.5f) << "he never rode";
  EXPECT_FALSE(upper->meshRenderer_cache->enabled());
}

TEST_F(HQ_ElevatorTest, OpeningStartsFromACoveredCabinWhateverItsCoverShowedBefore) {
  BuildCabins();
  // A cover of 0.3 is neither of the two end values, so the 1 read below can only come from the
  // opening itself. No frame runs in between: the sequence has to set it within the StartSequence
  // call.
  upper->SetCacheAlpha(0.3f);
  EXPECT_EQ(Cover(*upper).a, 0.3f);
  upper->StartSequence(upper->_Open());
  EXPECT_EQ(Cover(*upper).a, 1);
  EXPECT_TRUE(upper->meshRenderer_cache->enabled());
  world.RunSeconds(0.6f);
  EXPECT_EQ(Cover(*upper).a, 0);
  EXPECT_FALSE(upper->meshRenderer_cache->enabled());
  EXPECT_EQ(upper->transform_doorL->localScale(), HQ_Elevator::door_openScale);

  upper->StartSequence(upper->_Close());
  world.RunSeconds(0.6f);
  EXPECT_TRUE(DoorsClosed(*upper));
}

TEST_F(HQ_ElevatorTest, ALeavingCabinClosesOnThePlayerAndSwipesDownToItsSceneWhileStillRiding) {
  BuildCabins(R"(- name: Exit
  prefab: hq/elevator
  position: [-6, 0]
  components: {HQ_Elevator: {elevatorType: TO_SCENE, sceneTarget: 02_SWAMP}}
)");
  const Ref<HQ_Elevator> exit = &world.Get<HQ_Elevator>("/Exit");
  const Ref<TransitionFX> swipe = TransitionModule::S->TFX_SwipeDown;
  exit->Launch(bobo.get(), 0);

  ASSERT_TRUE(world.RunUntil([] { return TransitionModule::S->isPlaying; }, 10));
  // Read at the moment the transition begins, which shows the order: cover black first, swipe
  // second. These checks come before the wait for the new scene because the cabin belongs to the
  // scene being left.
  EXPECT_EQ(exit->mat_cache->color, Color::black) << "the doors shut first";
  EXPECT_FALSE(exit->isDone);
  EXPECT_FALSE(swipe->isDone) << "the screen swipes down";
  ASSERT_TRUE(world.RunUntil([] { return GameManager::CurrentSceneName() == "02_SWAMP"; }, 10));
  EXPECT_FALSE(world.hasFaults());
}

}  // namespace
