/*
 * Turns switches and checks how gates, lifts, jets and a turning room answer. Most mechanisms name
 * their switch by path in the scene text, often the arena's own /Switch. A test then turns the
 * switch from code, lets the world run and reads positions, angles or sounds.
 */
#include "engine/physics/Collider.h"
#include "world/MechanismArena.h"
#include "world/mechanisms/SpinningRoom.h"

namespace {

using Mechanisms = MechanismArena;

TEST_F(Mechanisms, GateIsRestoredAtOnceAndInSilence) {
  Build("- {prefab: mechanisms/gate, position: [5, 0], components: {SwipeDoor: {button: /Switch}}}");
  // Sounds from the setup have to die away first, or the silence checked below would prove
  // nothing.
  ASSERT_TRUE(world.RunUntil([] { return !IsSounding(); }));
  // With true the leaf must be at its end with no step in between. The following call with false
  // finds it already there, so it has nothing to move and nothing to play.
  button().TurnIt_ON(true);
  EXPECT_NEAR(At("/Gate/Leaf").y, -7.1f, 0.001f);
  button().TurnIt_ON(false);
  world.Run(2);
  EXPECT_FALSE(IsSounding());

  button().TurnIt_OFF(false);
  world.Run(10);
  EXPECT_TRUE(IsSounding());
  // After ten steps it is still well on its way from -7.1 to 0, so this time it moves rather than
  // jumps.
  EXPECT_LT(At("/Gate/Leaf").y, -2);
  world.RunSeconds(2);
  EXPECT_NEAR(At("/Gate/Leaf").y, 0, 0.001f);
}

TEST_F(Mechanisms, LiftCarriesThePlayerAndTurnsBackHalfway) {
  Build("- {prefab: mechanisms/lift, position: [5, 0], components: {Elevator: {button: /Switch}}}");
  Place({5, 2.2f});
  world.RunSeconds(0.5f);
  button().TurnIt_ON(true);
  world.RunSeconds(1);
  EXPECT_NEAR(At("/Lift/Platform").y, 5.55f, 0.15f);
  // The platform covers about 5 units a second: half a second back from 5.55 gives 3.05. The
  // remaining 7.5 up to 10.55 take about 1.5 seconds, well within the three allowed, and the
  // rider's centre ends 1.5 higher.
  button().TurnIt_OFF(false);
  world.RunSeconds(0.5f);
  EXPECT_NEAR(At("/Lift/Platform").y, 3.05f, 0.25f);
  button().TurnIt_ON(false);
  world.RunSeconds(3);
  EXPECT_NEAR(At("/Lift/Platform").y, 10.55f, 0.001f);
  EXPECT_NEAR(position().y, 12.05f, 0.15f);
}

TEST_F(Mechanisms, LiftThatStartsUpGoesDown) {
  Build(
      "- {prefab: mechanisms/pillar_lift, position: [5, 0], components: {ButtonElevator: {button: /Switch, StartUp: "
      "true}}}");
  const engine::Transform& column = world.Find("/PillarLift/Column").transform();
  EXPECT_FLOAT_EQ(column.localScale().y, 3);
  // StartUp swaps the ends: on sends this lift down, and its column shrinks from 3 to 0.
  button().TurnIt_ON(false);
  world.RunSeconds(2);
  EXPECT_NEAR(At("/PillarLift/Platform").y, 0.3f, 0.001f);
  EXPECT_FLOAT_EQ(column.localScale().y, 0);
}

TEST_F(Mechanisms, LiftWithoutASwitchIsAFault) {
  Build("- {prefab: mechanisms/lift, position: [5, 0]}");
  const std::vector<std::string> faults = world.TakeFaults();
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(faults[0].find("No button defined for <b>Lift</b>") != std::string::npos);
}

TEST_F(Mechanisms, JetsLiftThePlayerOnlyWhileOn) {
  for (const char* jet : {"{prefab: mechanisms/blower, components: {AirBlower: {button: /Switch, height: 8}}}",
                          "{prefab: mechanisms/fountain, components: {WaterFountain: {button: /Switch}}}"}) {
    SCOPED_TRACE(jet);
    Build(fmt::format("- {}", jet));
    EXPECT_NEAR(position().y, 1.5f, 0.1f);
    button().TurnIt_ON(false);
    world.RunSeconds(5);
    // One band, 7.5 to 9.9, serves both kinds of jet, which hold him at somewhat different heights
    // or let him bob.
    EXPECT_NEAR(position().y, 8.7f, 1.2f);
    button().TurnIt_OFF(false);
    world.RunSeconds(3);
    EXPECT_NEAR(position().y, 1.5f, 0.1f);
  }
}

TEST_F(Mechanisms, SmallOnesFollowTheirSwitches) {
  Build(R"(
- {prefab: mechanisms/wheel, position: [20, 9], components: {ActivableSpinner: {button: /Switch}}}
- {prefab: mechanisms/peg, position: [9, 5], components: {ColliderDisabler: {button: /Switch}}}
- {prefab: switches/plate, position: [-5, 0]}
- {prefab: mechanisms/sliding_block, position: [-12, 0], components: {OpenableObstacle: {GrBut: /Plate}}})");
  // Two signals change together: /Switch drives the wheel and the peg, while Bobo's weight on the
  // plate at x -5 drives the sliding block. The peg works the other way round and is solid while
  // its switch is off.
  for (const bool on : {true, false}) {
    on ? button().TurnIt_ON(false) : button().TurnIt_OFF(false);
    Place({on ? -5 : 0, 2});
    world.RunSeconds(3);
    EXPECT_NEAR(world.Get<engine::Body>("/Wheel").angularVelocity(), on ? -25 : 0, 0.1f);
    EXPECT_EQ(world.Get<engine::Collider>("/Peg").enabled(), !on);
    EXPECT_NEAR(At("/SlidingBlock").y, on ? -3.1f : 0, 0.001f);
  }
}

TEST_F(Mechanisms, RoomLosesNoDegreeOverManyTurnsAndIgnoresKicksMeanwhile) {
  Build("- {prefab: mechanisms/spinning_room, position: [30, 12], components: {SpinningRoom: {duration: 1}}}");
  for (int turn = 1; turn <= 8; ++turn) {
    Kick("/SpinningRoom/South");
    world.Run(10);
    // Ten steps into a turn that takes a second, so this second button must be ignored; otherwise
    // the angle and the index would run ahead of the loop.
    button("/SpinningRoom/West").TurnIt_ON(false);
    world.RunSeconds(2);
    // The angle is not wrapped: after eight turns it reads 720, and a small error per turn would
    // add up until it shows.
    EXPECT_NEAR(world.Get<engine::Body>("/SpinningRoom").angle(), 90 * turn, 0.01f);
    EXPECT_LT(glm::distance(At("/SpinningRoom/South/Cap"), At("/SpinningRoom/South/Socket")), 0.4f);
  }
  EXPECT_EQ(world.Get<SpinningRoom>("/SpinningRoom").RotationIndex, 8);
}

TEST_F(Mechanisms, TriggersRelayOnlyWhatTheyAccept) {
  Build(R"(
- {name: Other, components: {BaseButton: {}}}
- name: Zone
  position: [5, 2]
  components:
    BoxCollider: {size: [2, 4], trigger: true}
    ActionTrigger: {acceptedLayers: [NPC], onEnter: {target: /Other, action: BaseButton.TurnIt_ON, argument: false}}
    PlayerZoneEvents:
      OnZoneEnter: {target: /Switch, action: BaseButton.TurnIt_ON, argument: false}
      OnZoneExit: {target: /Switch, action: BaseButton.TurnIt_OFF, argument: false}
- name: Wall
  layer: Ground
  position: [9, 2]
  components:
    BoxCollider: [1, 4]
    CollisionWithBobo: {OnBumpEvent: {target: /Switch, action: BaseButton.TurnIt_ON, argument: false}})");
  Listen(button());
  world.Hold("Horizontal");
  // Walking right he enters the zone, which spans x 4 to 6, leaves it, and bumps into the wall's
  // face at 8.5: on, off, on. The ActionTrigger on the same zone accepts the NPC layer alone, so
  // /Other stays off.
  ASSERT_TRUE(world.RunUntil([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard, "+-+");
  EXPECT_FALSE(button("/Other").isOn);
  EXPECT_TRUE(world.Logged("Bobo entered Zone (PlayerZoneEvents)"));
}

}  // namespace
