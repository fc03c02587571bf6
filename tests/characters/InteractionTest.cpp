#include "characters/Arena.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionHook.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickDetector.h"
#include "characters/interaction/KickModule.h"

using namespace engine;

namespace {

class InteractionTest : public Arena {
 protected:
  static std::string Usable(std::string_view name, float x, std::string_view fields = "") {
    return fmt::format(
        "- {{name: {}, prefab: interaction/usable, position: [{}, 1.5], components: {{CircleCollider: {{radius: 6}}, "
        "ActionModule: {{Event_Activation: {{target: ., action: SetActive, argument: true}}, {}}}}}}}\n",
        name, x, fields);
  }

  static std::string Ball(std::string_view name, float x) {
    return fmt::format("- {{name: {}, prefab: interaction/ball, position: [{}, 0.6]}}\n", name, x);
  }

  KickModule& Kickable(const std::string& path) { return world.Get<KickModule>(path + "/Kickable"); }

  void JumpAndGrab() {
    world.Tap("Jump");
    world.Run(12);
    world.Hold("Action");
    ASSERT_TRUE(world.RunUntil([&] { return bobo->isHooked; }, 0.1f));
  }
};

TEST_F(InteractionTest, TheNearestUsableThingInFrontAndInSightIsTargeted) {
  const struct {
    std::string objects, target;
  } cases[] = {
      {Usable("Far", 3) + Usable("Near", 2), "Near"},
      {Usable("Far", 3) + Usable("Behind", -1.5f), "Far"},
      {Usable("Far", 3) + Usable("JustBehind", -0.5f), "JustBehind"},
      {Usable("Far", 3) + Usable("ForOthers", 1, "ActivatedBy: NPCOnly"), "Far"},
      {Usable("Far", 3) + Usable("Cooling", 1, "CooldownTime: 60"), "Far"},
      {Usable("Far", 3) + "- {name: Unheard, prefab: interaction/usable, position: [1, 1.5]}\n", "Far"},
      {Usable("TooFar", 3.6f, "override_maxDistance: true"), ""},
      {Usable("Walled", 4, "TrackingCollider: /Knob") + Block("Knob", 3.8f, 1, 4.2f, 2) + Block("Wall", 2, 0, 3, 4),
       ""},
  };
  for (const auto& [objects, target] : cases) {
    Build(objects);
    const Ref<ActionModule> chosen = bobo->actionDetector->ActionTarget;
    EXPECT_EQ(chosen ? chosen->object().name() : "", target) << objects;
  }
}

TEST_F(InteractionTest, TheActionButtonTogglesATargetAndKicksWithoutOne) {
  Build(Usable("Lamp", 2, "HasDoubleState: true"));
  ActionModule& lamp = world.Get<ActionModule>("/Lamp");
  EXPECT_EQ(bobo->GetPassiveLookTarget(), lamp.GetLookTarget());
  for (const bool on : {true, false}) {
    world.Tap("Action");
    EXPECT_EQ(lamp.isOn, on);
    EXPECT_FALSE(bobo->isKicking);
  }

  lamp.Disable();
  EXPECT_FALSE(bobo->GetPassiveLookTarget());
  world.Tap("Action");
  EXPECT_FALSE(lamp.isOn);
  EXPECT_TRUE(bobo->isKicking);

  lamp.Enable();
  EXPECT_TRUE(world.RunUntil([&] { return bobo->actionDetector->CanItBeActivated(); }, 1));
}

TEST_F(InteractionTest, ResetMakesEveryPooledModuleLeaveOnce) {
  Build(Usable("A", 1) + Usable("B", 2) + Usable("C", 3, "ActionType: DIALOGUE"));
  int leavings = 0;
  for (const char* path : {"/A", "/B", "/C"})
    world.Get<ActionModule>(path).Event_OnUndetection.Add([&] { ++leavings; });
  bobo->actionDetector->Reset();
  EXPECT_EQ(leavings, 3);
  EXPECT_EQ(bobo->actionDetector->actionTotal() + bobo->actionDetector->dialogueTotal(), 0);
}

TEST_F(InteractionTest, AKickLandsOnceOnWhatIsAheadInReachAndInSight) {
  const struct {
    std::string objects;
    int kicks;
  } cases[] = {
      {Ball("Ball", 1.5f), 1},
      {Ball("Ball", 3.5f), 1},
      {Ball("Ball", 4.4f), 0},
      {Ball("Ball", -2.5f), 0},
      {Ball("Ball", -1.15f), 0},
      {Ball("Behind", -1.15f) + Ball("Ball", 2.5f), 1},
      {Ball("Ball", 3) + Block("Wall", 1, 0, 1.5f, 4), 0},
  };
  for (const auto& [objects, kicks] : cases) {
    Build(objects);
    const float ballX = world.Get<Body>("/Ball").position().x;
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return !bobo->isKicking; }, 0.7f));
    EXPECT_EQ(Kickable("/Ball").kickedCount, kicks) << objects;
    EXPECT_EQ(world.Get<Body>("/Ball").position().x > ballX + 1, kicks == 1) << objects;
    world.RunSeconds(1.5f);
    EXPECT_TRUE(bobo->legSystem->AreLegsStill());
  }
}

TEST_F(InteractionTest, AKickPointThatCannotBeFoundIsNeverChosen) {
  Build(Ball("Ball", 2));
  KickModule& ball = Kickable("/Ball");
  ball.shouldBeKickedAtCenter = ball.IgnoreRigidbodyPosition = true;
  EXPECT_EQ(bobo->FindKickableObject(), &ball);
  ball.moduleCollider->SetOffset(XY(ball.transform().DirectionToLocal({-1, 2.5f, 0})));
  world.Run(3);
  ASSERT_TRUE(bobo->kickDetector->IsRegistered(&ball));
  EXPECT_EQ(bobo->FindKickableObject(), nullptr);
}

TEST_F(InteractionTest, AKickCutShortDoesNotStopTheNextOne) {
  Build();
  const std::function<void()> interruptions[] = {[&] { bobo->Teleport({3, 2}); }, [&] { bobo->Disable(); }};
  for (const auto& interrupt : interruptions) {
    world.Tap("Action");
    world.Run(10);
    interrupt();
    world.Run(3);
    bobo->Enable();
    EXPECT_FALSE(bobo->isKicking);
  }
  world.Tap("Action");
  EXPECT_TRUE(world.RunUntil([&] { return foot(1).x > position().x + 3.5f; }, 0.4f));
}

TEST_F(InteractionTest, HangsFromAHookByOneFootAndSwingsWhileActionIsHeld) {
  Build("- {prefab: interaction/hook, position: [1, 9]}\n");
  Hook& hook = world.Get<Hook>("/Hook");
  JumpAndGrab();
  world.RunSeconds(3);
  EXPECT_NEAR(glm::distance(position(), Vec2(1, 9)), 4.5f, 0.3f);
  EXPECT_LT(glm::distance(foot(1), Vec2(1, 9)), 0.05f);

  world.Hold("Horizontal", -1);
  EXPECT_TRUE(world.RunUntil([&] { return position().x < -2; }, 2));
  world.Hold("Action", 0);
  world.Run(4);
  EXPECT_EQ(hook.OnHook, 0);
  EXPECT_TRUE(Reaches(State::Walk));
}

TEST_F(InteractionTest, ATeleportLetsGoOfTheHook) {
  Build("- {prefab: interaction/hook, position: [1, 9]}\n");
  JumpAndGrab();
  world.RunSeconds(1);
  bobo->Teleport({30, 2});
  world.RunSeconds(1);
  EXPECT_NEAR(position().x, 30, 0.1f);
  EXPECT_NEAR(foot(1).x, 30, 0.5f);
}

TEST_F(InteractionTest, APullHookSwitchesOnUnderHisWeightAndOnlyAReusableOneReturns) {
  for (const bool oneUse : {false, true}) {
    Build("- {prefab: interaction/pull_hook, position: [0, 8]}\n");
    ActionHook& hook = world.Get<ActionHook>("/PullHook");
    hook.OneUseOnly = oneUse;
    JumpAndGrab();
    ASSERT_TRUE(world.RunUntil([&] { return hook.isActivated; }, 0.5f));
    world.Hold("Action", 0);
    world.RunSeconds(3);
    EXPECT_EQ(hook.isActivated, oneUse);
    EXPECT_NEAR(hook.hookRb->position().y, oneUse ? 6.5f : 8, 0.01f);
  }
}

}  // namespace
