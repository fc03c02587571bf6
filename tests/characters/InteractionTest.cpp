/*
 * Covers what Bobo does with the things around him: choosing and using action targets, kicking,
 * and hanging from hooks. The builders write scene text for usables, balls and posts, Build turns
 * it into an arena, and the tests press buttons and read the modules' counters and flags.
 * Detection and button presses work over several frames, so nearly every check follows a run of
 * the world. Kicks are judged from two sides that must agree, Bobo's own isKicking and the state
 * of his two legs.
 */
#include "characters/Arena.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionHook.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickDetector.h"
#include "characters/interaction/KickModule.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

class InteractionTest : public Arena {
 protected:
  // The extra fields go last in the ActionModule's map; with none, only a trailing comma is left,
  // which YAML allows. The activation event is given a listener because a module without one is
  // not targeted, as the Unheard case shows. The radius of 6 makes the collider reach him from all
  // the positions used here.
  static std::string Usable(std::string_view name, float x, std::string_view fields = "") {
    return fmt::format(
        "- {{name: {}, prefab: interaction/usable, position: [{}, 1.5], components: {{CircleCollider: {{radius: 6}}, "
        "ActionModule: {{Event_Activation: {{target: ., action: SetActive, argument: true}}, {}}}}}}}\n",
        name, x, fields);
  }

  static std::string Ball(std::string_view name, float x) {
    return fmt::format("- {{name: {}, prefab: interaction/ball, position: [{}, 0.6]}}\n", name, x);
  }

  /// A kickable that stays where it is put, with a part that only the ground stops that far to one side, if any.
  static std::string Post(float x, float y, float tail = 0, std::string_view name = "Post") {
    const std::string tailPart =
        tail == 0 ? ""
                  : fmt::format(
                        ", {{name: Tail, layer: TransparentFX, position: [{}, 0], components: {{BoxCollider: "
                        "[0.5, 0.5]}}}}",
                        tail);
    return fmt::format(
        "- {{name: {}, layer: RigidbodyNotWalkable, position: [{}, {}], components: {{Body: Kinematic, BoxCollider: "
        "[0.6, 0.6]}}, children: [{{prefab: interaction/kickable}}{}]}}\n",
        name, x, y, tailPart);
  }

  KickModule& Kickable(const std::string& path) { return world.Get<KickModule>(path + "/Kickable"); }
  /// The leg of the kick under way, or -1.
  int KickingLeg() const {
    // Leg 1 is the one that kicks to the right and leg 0 the one that kicks to the left.
    for (const int leg : {0, 1})
      if (bobo->legSystem->legs[leg]->isKicking()) return leg;
    return -1;
  }

  // Action is still held on return, so the caller decides when he lets go. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void JumpAndGrab() {
    world.Tap("Jump");
    world.Run(12);
    world.Hold("Action");
    ASSERT_TRUE(world.RunUntil([&] { return bobo->isHooked; }, 0.1f));
  }
};

TEST_F(InteractionTest, TheNearestUsableThingInFrontAndInSightIsTargeted) {
  // Far at 3 is the fallback that wins whenever the nearer thing doesn't qualify. Behind at -1.5
  // is refused, but -0.5 is close enough to his middle to count as in front. Cooling has never
  // been used, and still its cooldown keeps it out. TooFar lies just beyond the range although its
  // collider touches him. Walled is seen through its Knob, which the wall from x 2 to 3 hides.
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
    // With nothing in range the reference is empty, which the cases write as an empty name.
    const Ref<ActionModule> chosen = bobo->actionDetector->ActionTarget;
    EXPECT_EQ(chosen ? chosen->object().name() : "", target) << objects;
  }
}

TEST_F(InteractionTest, TheActionButtonTogglesATargetAndKicksWithoutOne) {
  Build(Usable("Lamp", 2, "HasDoubleState: true"));
  ActionModule& lamp = world.Get<ActionModule>("/Lamp");
  EXPECT_EQ(bobo->GetPassiveLookTarget(), lamp.GetLookTarget());
  // The first tap switches the lamp on and the second off. A tap spent on a target must not start
  // a kick as well.
  for (const bool on : {true, false}) {
    world.Tap("Action");
    EXPECT_EQ(lamp.isOn, on);
    EXPECT_FALSE(bobo->isKicking());
  }

  lamp.Disable();
  // No frame runs after Disable, so the module has to drop out of the detector at once rather than
  // at the next update.
  EXPECT_FALSE(bobo->GetPassiveLookTarget());
  world.Tap("Action");
  EXPECT_FALSE(lamp.isOn);
  EXPECT_TRUE(bobo->isKicking());

  lamp.Enable();
  EXPECT_TRUE(world.RunUntil([&] { return bobo->actionDetector->CanItBeActivated(); }, 1));
}

TEST_F(InteractionTest, ResetMakesEveryPooledModuleLeaveOnce) {
  Build(Usable("A", 1) + Usable("B", 2) + Usable("C", 3, "ActionType: DIALOGUE"));
  int leavings = 0;
  // C is a dialogue, which the detector counts apart from actions. Reset has to empty both pools
  // and tell each module, not only the one currently targeted.
  for (const char* path : {"/A", "/B", "/C"})
    world.Get<ActionModule>(path).Event_OnUndetection.Add([&] { ++leavings; });
  bobo->actionDetector->Reset();
  EXPECT_EQ(leavings, 3);
  EXPECT_EQ(bobo->actionDetector->actionTotal() + bobo->actionDetector->dialogueTotal(), 0);
}

TEST_F(InteractionTest, AKickLandsOnceOnWhatIsAheadInReachAndInSight) {
  // The limit of his reach lies between 3.5 and 4.4. A ball behind him isn't kicked even at 1.15,
  // and it doesn't keep him from kicking the one ahead at 2.5. The last ball is within reach, but
  // the wall stands between.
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
    // Read before the kick, so that the later position can be compared with it.
    const float ballX = world.Get<Body>("/Ball").position().x;
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return !bobo->isKicking(); }, 0.7f));
    // The count must be exactly 1: a foot that stays in touch with the ball for several frames
    // still makes one kick. The position shows that the ball was really sent off, by more than one
    // unit.
    EXPECT_EQ(Kickable("/Ball").kickedCount, kicks) << objects;
    EXPECT_EQ(world.Get<Body>("/Ball").position().x > ballX + 1, kicks == 1) << objects;
    world.RunSeconds(1.5f);
    EXPECT_TRUE(bobo->legSystem->AreLegsStill());
  }
}

TEST_F(InteractionTest, AWalkerKicksWithTheLegOnTheSideOfWhatHisKickCanLandOn) {
  // A part that the kick passes through doesn't put a target behind him. Level with his middle, it is kicked the way
  // he faces.
  const struct {
    // The tail is placed relative to the post, so a post at 1.5 with a tail of -5 has that part at
    // x -3.5, on his other side. The kick must still go to the side of the post itself.
    std::string post;
    int facing;
    bool overhead;
  } cases[] = {{Post(1.5f, 1.5f, -5), 1, false},
               {Post(-1.5f, 1.5f, 5), -1, false},
               {Post(0, 3), 1, true},
               {Post(0, 3), -1, true}};
  for (const auto& [post, facing, overhead] : cases) {
    SCOPED_TRACE(fmt::format("{}facing {}", post, facing));
    Build(post);
    // Placed over the x where he actually stands, so that neither side is favoured and only his
    // facing can decide.
    if (overhead) world.Find("/Post").transform().SetPosition2({position().x, 3});
    bobo->lastAxisHorizontal = facing;
    world.Tap("Action");
    int leg = -1;
    ASSERT_TRUE(world.RunUntil(
        [&] {
          // KickingLeg falls back to -1 when the kick is over, so the highest value seen is kept.
          leg = std::max(leg, KickingLeg());
          return !bobo->isKicking();
        },
        1));
    EXPECT_EQ(Kickable("/Post").kickedCount, 1);
    EXPECT_EQ(leg, facing > 0 ? 1 : 0);
  }
}

TEST_F(InteractionTest, InTheAirAKickTakesWhatHeFacesBeforeWhatIsNearer) {
  // Falling past two posts, one at his back and one farther off ahead.
  const auto posts = [](float back, float front) {
    return Post(back, 3.5f, 0, "Back") + (front == 0 ? "" : Post(front, 3.5f, 0, "Front"));
  };
  const struct {
    // The back post is nearer, 1.6 against 2.6, but facing comes before distance. It is kicked
    // only when there is no front post, or when the wall at x 1.2 to 1.5 hides that one.
    std::string objects;
    int facing;
    std::string kicked;
  } cases[] = {
      {posts(-1.6f, 2.6f), 1, "Front"},
      {posts(1.6f, -2.6f), -1, "Front"},
      {posts(-1.6f, 0), 1, "Back"},
      {posts(-1.6f, 2.6f) + Block("Wall", 1.2f, 0, 1.5f, 8), 1, "Back"},
  };
  for (const auto& [objects, facing, kicked] : cases) {
    SCOPED_TRACE(fmt::format("{}facing {}", objects, facing));
    Build(objects);
    bobo->lastAxisHorizontal = facing;
    // Lifted off the ground and given two frames, so that he is falling when the button is
    // pressed.
    bobo->Teleport({0, 4}, false);
    world.Run(2);
    ASSERT_EQ(state(), State::Fall);
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return !bobo->isKicking(); }, 1));
    for (const std::string post : {"Back", "Front"}) {
      // The front post is missing in one case, hence the lookup first. The comparison counts as 1
      // or 0, so the chosen post must be kicked once and the other not at all.
      if (engine::Scenes::Find("/" + post)) EXPECT_EQ(Kickable("/" + post).kickedCount, post == kicked) << post;
    }
  }
}

TEST_F(InteractionTest, RolledUpHeDoesNotKickAndRollingUpCutsAKickShort) {
  Build(Ball("Ball", 2));
  const KickModule& ball = Kickable("/Ball");
  world.Hold("Roll");
  ASSERT_TRUE(world.RunUntil([&] { return bobo->isRolling; }, 0.5f));
  world.Tap("Action");
  // RunUntil is expected to run out of time here: no kick may start at any moment of the half
  // second.
  EXPECT_FALSE(world.RunUntil([&] { return bobo->isKicking(); }, 0.5f));
  world.Hold("Roll", 0);
  ASSERT_TRUE(Reaches(State::Walk));
  world.RunSeconds(1);

  world.Tap("Action");
  world.Run(4);  // The foot is on its way up to the hip.
  ASSERT_TRUE(bobo->isKicking());
  world.Hold("Roll");
  EXPECT_TRUE(world.RunUntil([&] { return !bobo->isKicking(); }, 0.1f));
  world.RunSeconds(0.5f);
  EXPECT_EQ(ball.kickedCount, 0);

  // The same ball is kicked after he has unrolled. That shows it was within reach all along, so
  // the count of 0 above came from the interruption.
  world.Hold("Roll", 0);
  ASSERT_TRUE(Reaches(State::Walk));
  world.RunSeconds(1);
  world.Tap("Action");
  ASSERT_TRUE(world.RunUntil([&] { return !bobo->isKicking(); }, 1));
  EXPECT_EQ(ball.kickedCount, 1);
}

TEST_F(InteractionTest, AKickPointThatCannotBeFoundIsNeverChosen) {
  Build(Ball("Ball", 2));
  KickModule& ball = Kickable("/Ball");
  // With both flags set the point to kick is taken from the module's collider, which the test then
  // moves.
  ball.shouldBeKickedAtCenter = ball.IgnoreRigidbodyPosition = true;
  EXPECT_EQ(bobo->FindKickableObject(), &ball);
  // The offset is local to the ball, which may have turned, so the direction is converted from
  // world space first.
  ball.moduleCollider->SetOffset(XY(ball.transform().DirectionToLocal({-1, 2.5f, 0})));
  world.Run(3);
  // The module is still registered, so the empty result below comes from the choice and not from
  // the ball having left the detector.
  ASSERT_TRUE(bobo->kickDetector->IsRegistered(&ball));
  EXPECT_EQ(bobo->FindKickableObject(), nullptr);
}

TEST_F(InteractionTest, AKickCutShortDoesNotStopTheNextOne) {
  Build();
  // Both cut a kick off ten frames in, one by moving him and the other by switching him off. A
  // kick state left behind would block or spoil the full kick at the end, whose foot must get 3.5
  // ahead of him.
  const std::function<void()> interruptions[] = {[&] { bobo->Teleport({3, 2}); }, [&] { bobo->Disable(); }};
  for (const auto& interrupt : interruptions) {
    world.Tap("Action");
    world.Run(10);
    interrupt();
    world.Run(3);
    bobo->Enable();
    EXPECT_FALSE(bobo->isKicking());
  }
  world.Tap("Action");
  EXPECT_TRUE(world.RunUntil([&] { return foot(1).x > position().x + 3.5f; }, 0.4f));
}

TEST_F(InteractionTest, HangsFromAHookByOneFootAndSwingsWhileActionIsHeld) {
  Build("- {prefab: interaction/hook, position: [1, 9]}\n");
  Hook& hook = world.Get<Hook>("/Hook");
  JumpAndGrab();
  world.RunSeconds(3);
  // After three seconds the swing has died down, and he hangs about 4.5 from the hook with foot 1
  // on it.
  EXPECT_NEAR(glm::distance(position(), Vec2(1, 9)), 4.5f, 0.3f);
  EXPECT_LT(glm::distance(foot(1), Vec2(1, 9)), 0.05f);

  world.Hold("Horizontal", -1);
  // The hook is at x 1, so he has to swing more than 3 to its left.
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
  // Action is still held from the grab, and even so the teleport must break the hold. Foot 1 was
  // on the hook, so it is the one that could be left behind.
  bobo->Teleport({30, 2});
  world.RunSeconds(1);
  EXPECT_NEAR(position().x, 30, 0.1f);
  EXPECT_NEAR(foot(1).x, 30, 0.5f);
}

TEST_F(InteractionTest, APullHookSwitchesOnUnderHisWeightAndOnlyAReusableOneReturns) {
  for (const bool oneUse : {false, true}) {
    Build("- {prefab: interaction/pull_hook, position: [0, 8]}\n");
    ActionHook& hook = world.Get<ActionHook>("/PullHook");
    // Set before he grabs the hook, so that the whole pull happens under this setting.
    hook.OneUseOnly = oneUse;
    JumpAndGrab();
    ASSERT_TRUE(world.RunUntil([&] { return hook.isActivated; }, 0.5f));
    world.Hold("Action", 0);
    world.RunSeconds(3);
    EXPECT_EQ(hook.isActivated, oneUse);
    // The pull brings the hook down by 1.5, from 8 to 6.5. The one-use hook stays there and stays
    // activated, while the reusable one rises again and switches off.
    EXPECT_NEAR(hook.hookRb->position().y, oneUse ? 6.5f : 8, 0.01f);
  }
}

}  // namespace

TEST_F(InteractionTest, ARagdollCutsAKickShortAndTheBodyAndItsLegsAgreeThatItEnded) {
  Build(Ball("Ball", 2));
  world.Tap("Action");
  world.Run(4);  // The foot is on its way up to the hip.
  ASSERT_NE(KickingLeg(), -1);
  bobo->Ragdoll();
  world.Tap("Action");  // A tap while ragdolled must not start a kick on the other leg beside the first.
  ASSERT_TRUE(world.RunUntil([&] { return !bobo->isKicking(); }, 0.1f));
  // Bobo's flag alone isn't enough: a leg that still believed it was kicking would never be free
  // for walking or for the next kick.
  EXPECT_EQ(KickingLeg(), -1);
  EXPECT_TRUE(bobo->legSystem->legs[0]->isFree() && bobo->legSystem->legs[1]->isFree());
}
