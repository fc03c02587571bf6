/*
 * Works buttons, levers, plates, tripwires and groups of switches, by kicks, by weight or from
 * code, and checks the signals they send. A test usually listens to a switch and compares the
 * recorded string of + and - with the one expected, so order and number both count. The string
 * belongs to the fixture and keeps growing, so tests that build several arenas clear it before
 * listening again.
 */
#include "engine/render/LineRenderer.h"
#include "world/MechanismArena.h"
#include "world/switches/ButtonGroups.h"
#include "world/switches/CapButtons.h"
#include "world/switches/ScrollBox.h"

namespace {

using Switches = MechanismArena;

TEST_F(Switches, RepeatTheirSignalsUnlessLockedOrUsedUp) {
  Build("");
  Listen(button());
  // Resetting a switch that is off sends nothing, whereas the later reset of one that is on sends
  // the single minus.
  button().Reset();
  button().TurnIt_ON(false);
  button().TurnIt_ON(false);
  button().Reset();
  EXPECT_EQ(heard, "++-");

  button().canBeActivated = false;
  button().TurnIt_ON(false);
  EXPECT_FALSE(button().isOn);

  // Unlocked again but now good for one use: the first round gives on and off, the second stays
  // silent.
  button().canBeActivated = button().OneUseOnly = true;
  heard.clear();
  for (int i = 0; i < 2; ++i) {
    button().TurnIt_ON(false);
    button().TurnIt_OFF(false);
  }
  EXPECT_EQ(heard, "+-");
}

TEST_F(Switches, EachKindAnswersKicksInItsOwnWay) {
  struct Case {
    const char* prefab;
    const char* heard;
    bool capEndsDown;
  };
  // Four kicks per kind, in two rounds. The second kick of a round comes five steps after the
  // first and must be lost while the cap moves, so two are left to count. The timed button is
  // still on in the second round, hence its single plus.
  for (const Case& kind : {Case{"button", "++", false}, Case{"once_button", "+", true},
                           Case{"toggle_button", "+-", false}, Case{"timed_button", "+", true}}) {
    SCOPED_TRACE(kind.prefab);
    Build(fmt::format("- {{name: B, prefab: switches/{}, position: [5, 0]}}", kind.prefab));
    heard.clear();
    Listen(button("/B"));
    for (int round = 0; round < 2; ++round) {
      Kick("/B");
      world.Run(5);
      Kick("/B");  // While the cap moves.
      world.RunSeconds(1);
    }
    EXPECT_EQ(heard, kind.heard);
    // A pushed cap rests at 5.1 and a raised one at 4.625.
    EXPECT_NEAR(At("/B/Cap").x, kind.capEndsDown ? 5.1f : 4.625f, 0.001f);
  }
}

TEST_F(Switches, TimedButtonTurnsOffAfterItsTicksAndCanBeKickedAgain) {
  Build("- {name: B, prefab: switches/timed_button, position: [5, 0]}");
  Listen(button("/B"));
  Kick("/B");
  // The button stays on for about five seconds: no minus yet at 4.95, but one by 5.65.
  world.RunSeconds(4.95f);
  EXPECT_EQ(heard, "+");
  world.RunSeconds(0.7f);
  Kick("/B");
  EXPECT_EQ(heard, "+-+");
}

TEST_F(Switches, OnlyTheSingleUseButtonsOwnResetLiftsItsCap) {
  Build("- {name: B, prefab: switches/once_button, position: [5, 0]}");
  auto& once = world.Get<SingleUseButton>("/B");
  Kick("/B");
  once.Enable();
  // Called through a BaseButton reference, Reset turns the button off but leaves the cap pushed.
  // The call through SingleUseButton further down also raises the cap.
  button("/B").Reset();
  EXPECT_FALSE(once.isOn);
  EXPECT_EQ(once.CurrentState, SingleUseButton::SingleButtonState::PUSHED);

  once.Enable();
  Kick("/B");
  once.Reset();
  EXPECT_FALSE(once.isOn);
  EXPECT_EQ(once.CurrentState, SingleUseButton::SingleButtonState::UNPUSHED);
}

TEST_F(Switches, LeverOnlySwingsAwayFromTheKicker) {
  Build("- {name: L, prefab: switches/lever, position: [5, 0]}");
  Listen(button("/L"));
  // The lever stands at x 5 and the kicks run in sequence on one string. From 8 nothing happens
  // while it is off, from 2 it turns on, a second kick from 2 changes nothing, and from 8 it turns
  // off.
  for (const auto& [x, expected] : {std::pair{8.f, ""}, {2.f, "+"}, {2.f, "+"}, {8.f, "+-"}}) {
    Place({x, 1.5f});
    Kick("/L");
    world.RunSeconds(1);
    EXPECT_EQ(heard, expected);
  }
  EXPECT_NEAR(world.Find("/L/Stick").transform().angle(), 30, 0.01f);
}

TEST_F(Switches, PlateIsHeldDownByAPlayerOrACrate) {
  Build("- {name: P, prefab: switches/plate, position: [5, 0]}\n- {prefab: interaction/crate, position: [20, 1]}");
  Listen(button("/P"));
  Place({5, 2});
  world.RunSeconds(3);
  EXPECT_EQ(heard, "+");
  Place({0, 1.5f});
  world.RunSeconds(1);
  EXPECT_EQ(heard, "+-");
  // The crate is set down just above the plate, which has to sink under it as it did under Bobo.
  world.Find("/Crate").transform().SetPosition2({5, 1.3f});
  world.RunSeconds(4);
  EXPECT_EQ(heard, "+-+");
}

TEST_F(Switches, TripwireTellsTheSides) {
  struct Case {
    const char* settings;
    bool firesGoingRight;
  };
  for (const Case& wire :
       {Case{"detectionType: OnEnter, WhichSide: LEFT", true}, Case{"detectionType: OnEnter, WhichSide: RIGHT", false},
        Case{"detectionType: OnExit, WhichSide: LEFT", true}, Case{"detectionType: OnExit, WhichSide: RIGHT", false},
        Case{"CustomTarget: /Floor", false}}) {
    Build(fmt::format("- {{prefab: switches/tripwire, position: [2, 0], components: {{TriggerAsButton: {{{}}}}}}}",
                      wire.settings));
    // He crosses the wire at x 2 from left to right, so the two LEFT cases fire and the RIGHT ones
    // do not. The last case watches the floor instead of him and stays off too.
    world.Hold("Horizontal");
    world.RunSeconds(1);
    world.Hold("Horizontal", 0);
    EXPECT_EQ(button("/Tripwire").isOn, wire.firesGoingRight) << wire.settings;
  }
}

TEST_F(Switches, ClockKeepsItsTwoIntervals) {
  Build("- {name: Clock, components: {AutoButton: {Interval_Open: 0.5, Interval_Closed: 2}}}");
  // Waits for off and then on, so that listening starts at the beginning of an open interval and
  // not somewhere within it.
  ASSERT_TRUE(world.RunUntil([&] { return !button("/Clock").isOn; }));
  ASSERT_TRUE(world.RunUntil([&] { return button("/Clock").isOn; }));
  Listen(button("/Clock"));
  // Off comes after 0.5 seconds and on again after 0.5 + 2 = 2.5, which lies between the checks at
  // 2.4 and 2.6.
  world.RunSeconds(2.4f);
  EXPECT_EQ(heard, "-");
  world.RunSeconds(0.2f);
  EXPECT_EQ(heard, "-+");
}

TEST_F(Switches, GroupsFollowTheirMembers) {
  Build(R"(
- {name: Other, components: {BaseButton: {}}}
- {name: All, components: {MultipleButtonsManager: {buttons: [/Switch, /Other]}}}
- {name: Flip, components: {MultipleButtons_OnOff: {buttons: [/Switch, /Other]}}})");
  Listen(button("/All"));
  button().TurnIt_ON(false);
  EXPECT_TRUE(button("/Flip").isOn);
  // One member on is not enough for /All. It signals when the second joins and again as soon as
  // one leaves.
  EXPECT_EQ(heard, "");
  button("/Other").TurnIt_ON(false);
  button().TurnIt_OFF(false);
  EXPECT_FALSE(button("/Flip").isOn);
  EXPECT_EQ(heard, "+-");
}

TEST_F(Switches, CountdownRearmsItsButtonsWhenItRunsOut) {
  Build(R"(
- {name: A, prefab: switches/once_button, position: [5, 0]}
- {name: B, prefab: switches/once_button, position: [9, 0]}
- {prefab: switches/countdown, components: {TimedButtonsManager: {buttons: [/A, /B]}}})");
  const auto& gauge = world.Get<engine::LineRenderer>("/Countdown/Gauge").points;
  Kick("/A");
  world.RunSeconds(1.5f);
  // Halfway through a countdown of about three seconds the gauge's end is halfway to -1.8.
  EXPECT_NEAR(gauge[1].x, -0.9f, 0.05f);
  world.RunSeconds(1.6f);
  EXPECT_FALSE(button("/A").isOn);

  // The first button has sprung back, so a kick to B alone does not complete the set. With A added
  // in time the countdown is done and stays on past its usual length.
  Kick("/B");
  EXPECT_FALSE(button("/Countdown").isOn);
  Kick("/A");
  world.RunSeconds(4);
  EXPECT_TRUE(button("/Countdown").isOn);
  EXPECT_FLOAT_EQ(gauge[1].x, -1.8f);
}

TEST_F(Switches, BoxPuzzleNeedsEveryBoxStoppedOnTheTarget) {
  Build("- {prefab: switches/box_puzzle, position: [10, 0]}");
  // Kicks in the very step in which the wanted symbol shows, before the box can scroll on. A
  // failed ASSERT leaves the lambda and not the test.
  const auto stopOn = [&](const std::string& path, int symbol) {
    ASSERT_TRUE(world.RunUntil([&] { return world.Get<ScrollBox_Box>(path).ScrollIndex == symbol; }));
    Kick(path);
    world.RunSeconds(0.5f);
  };
  stopOn("/BoxPuzzle/Left", 1);
  stopOn("/BoxPuzzle/Middle", 0);
  stopOn("/BoxPuzzle/Right", 0);
  EXPECT_FALSE(button("/BoxPuzzle").isOn);
  // Left already rests on symbol 1, so this wait ends at once and the kick sets the box scrolling
  // again. The next call can then stop it on 0 like the other two.
  stopOn("/BoxPuzzle/Left", 1);
  stopOn("/BoxPuzzle/Left", 0);
  // A solved puzzle must not let itself be turned off.
  button("/BoxPuzzle").TurnIt_OFF(false);
  EXPECT_TRUE(button("/BoxPuzzle").isOn);
}

TEST_F(Switches, AButtonLandsAKickFromBoboStandingInItsCap) {
  // Bobo has walked into a cap: round the hip of the kicking leg, or over his middle and behind it, where a kick
  // either way meets it. A cap turned round hangs ahead of him from a body behind him; he may face it either way.
  const struct {
    float x, turn;
    int facing;
  } buttons[] = {{0.3f, 1, 1}, {0.6f, 1, 1},   {-0.3f, -1, -1}, {-0.6f, -1, -1}, {0.9f, 1, 1},
                 {1.1f, 1, 1}, {-0.5f, -1, 1}, {0.5f, 1, -1},   {2, 1, 1}};
  for (const auto& [x, turn, facing] : buttons) {
    SCOPED_TRACE(fmt::format("button at {}, turned {}, Bobo facing {}", x, turn, facing));
    Build(fmt::format("- {{name: B, prefab: switches/button, position: [{}, 0], scale: [{}, 1]}}", x, turn));
    heard.clear();
    Listen(button("/B"));
    engine::Vec2 heading{0};
    // Listens on the cap itself, because the switch's own signals do not carry the direction of
    // the kick.
    world.Get<KickModule>("/B/Cap/Kickable").Event_Kicked.Add([&](NPC*, engine::Vec2, engine::Vec2 kickHeading) {
      heading = kickHeading;
    });
    bobo->lastAxisHorizontal = facing;
    world.Tap("Action");
    float reach = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
          // Keeps the farthest forward reach of either foot over the whole kick, as the leg is
          // drawn back by the time the kick ends. Multiplying by the facing makes forward positive
          // on both sides.
          for (const int leg : {0, 1})
            reach = std::max(reach, (foot(leg).x - position().x) * static_cast<float>(facing));
          return !bobo->isKicking();
        },
        1));
    // Exactly one signal, although the leg may pass through the cap both going out and coming
    // back.
    EXPECT_EQ(heard, "+");
    EXPECT_GT(reach, 1) << "the foot goes out the way he faces";
    EXPECT_GT(heading.x * static_cast<float>(facing), 0.5f) << "the cap is told which way it was kicked";
  }
}

}  // namespace
