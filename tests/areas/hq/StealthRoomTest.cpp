/*
 * Builds small stealth levels from YAML text and plays them through held and tapped buttons, to
 * check how the player is caught and released and how lasers, terminals and cameras react. A
 * fixture's Build comes first in its tests, because the helpers look objects up by path in the
 * loaded world. Room tests follow one path: walk right, get caught, wait until the player stands
 * at the start with his controls back. The last test plays nothing and reads the faults that the
 * content check reports.
 */
#include "areas/hq/HQ_DestroyableCamera.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Room.h"
#include "areas/hq/HQ_Terminal.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "npcs/MayorRobot.h"
#include "world/MechanismArena.h"

using namespace engine;

namespace {

/// Bobo at x = 0 inside a watched room from -20 to 20, whose start is at x = -6.
class StealthRoom : public MechanismArena {
 protected:
  /// `room` is the HQ_Room's body: its cases and resettables. The room runs from x = 2 to 40, its start is at -6.
  void Build(const std::string& room, const std::string& objects = "") {
    // Doubled braces come out as single ones; the three bare pairs take the floor, the room's
    // fields and the extra objects, in that order. The room text lands inside the braces of
    // HQ_Room, so it must be comma-separated fields without braces around them. The box is 38 wide
    // around x 21, so the player at 0 and the start at -6 are both outside it.
    world.LoadText(fmt::format(R"(
- include: kit/adventure
  overrides: {{Bobo: {{position: [0, 1.5], components: {{HQ_LaserFeedback_Bobo: {{bobo: .}}}}}}}}
{}
- {{name: Switch, components: {{BaseButton: {{}}}}}}
- {{name: Start, position: [-6, 1.5]}}
- name: Room
  layer: Ignore_Raycast
  components:
    BoxCollider: {{size: [38, 14], offset: [21, 7], trigger: true}}
    HQ_Room: {{StartPosition: /Start, laserFeedback_Bobo: /Bobo, {}}}
{})",
                               Block("Floor", -100, -30, 100, 0), room, objects));
    bobo = &world.Get<Bobo>("/Bobo");
    // Loading the level may leave a screen transition playing, so it has to be over before a test
    // gives any input.
    ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
    world.RunSeconds(1);
  }
  /// Taps through whatever is said, until the condition holds.
  [[nodiscard]] bool ReadUntil(const Callback<bool()>& condition, float seconds) {
    return world.RunUntil(
        [&] {
          // The tap comes before the check, so talk that stands in the way of the condition keeps
          // moving on.
          world.Tap("Dialogue");
          return condition();
        },
        seconds);
  }
  // Looked up anew on each call, as a test that builds several levels in a loop would otherwise
  // hold the room of an earlier one.
  HQ_Room& room() const { return world.Get<HQ_Room>("/Room"); }
  // Place alone is not enough: he may already stand between -6.5 and -5.5 while the reset is still
  // going on. The controls and the room's cleared flag show that it has finished.
  bool IsBackAtStart() const {
    return std::abs(position().x + 6) < 0.5f && bobo->behaviourState == NPC::behaviourEnum::PlayerInput &&
           !room().isDetected;
  }
  // The axis stays held until it is set to 0, so without the last line he would walk on through
  // the rest of the test.
  void WalkRight(float seconds) {
    world.Hold("Horizontal");
    world.RunSeconds(seconds);
    world.Hold("Horizontal", 0);
  }
};

constexpr const char* zone = "- {name: Zone, prefab: hq/watched_zone, position: [5, 0], scale: [1.5, 4]}\n";
// Its beam crosses the room from the right at a standing player's height, and reaches no farther than x = 5.
constexpr const char* shortLaser =
    "- {name: Laser, prefab: hq/laser, position: [12, 1.5], rotation: 90, components: {HQ_Laser: {maxDistance: "
    "6.5}}}\n";
// The gate listens to /Switch, which is what lets a test open it through button().
constexpr const char* gate =
    "- {name: Gate, prefab: mechanisms/gate, position: [14, 0], components: {SwipeDoor: {button: /Switch}}}\n";

TEST_F(StealthRoom, EachWayOfBeingCaughtPutsThePlayerBackAtTheStartWithTheRoomAsItWas) {
  // `detection` is pasted into the room's Conditions and `objects` into the level. `byTheSwitch`
  // marks the case whose objects already hold the gate and whose gate must be opened.
  struct Way {
    const char* name;
    const char* detection;
    std::string objects;
    bool byTheSwitch;
  };
  // The zone at x 5 and the beam's end at 12 - 6.5 = 5.5 both lie ahead of the player at 0, so he
  // has to walk into them. The door case needs no contact with the gate at 14.
  const Way ways[] = {
      {"seen in a zone", "{condition: TRIGGER, trigger: /Zone}", zone, false},
      {"killed by a beam", "{condition: LASER, laser: /Bobo}", shortLaser, false},
      {"a door left open", "{condition: DOOR, door: /Gate, door_state: OPEN}", gate, true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // The resettables name /Gate in all three cases, so the gate is added where the case does not
    // bring it along. Adding it regardless would put two gates in the door case.
    Build(fmt::format("DetectionCases: [{{Conditions: [{}]}}], resettables: [{{type: DOOR, door: {{door: /Gate, "
                      "state: CLOSED}}}}]",
                      way.detection),
          way.objects + (way.byTheSwitch ? "" : gate));
    if (way.byTheSwitch) button().TurnIt_ON(false);
    WalkRight(1.5f);
    ASSERT_TRUE(world.RunUntil([&] { return IsBackAtStart(); }, 4)) << position().x;
    EXPECT_FALSE(bobo->isDead);
    EXPECT_EQ(world.Get<SwipeDoor>("/Gate").CurrentState, SwipeDoor::SwipeDoorState::CLOSED);
    EXPECT_FALSE(world.Get<HQ_LaserFeedback_Bobo>("/Bobo").isHit);
    // A cause that outlived the reset, such as a gate left open, would catch him again within this
    // second.
    world.RunSeconds(1);
    EXPECT_TRUE(IsBackAtStart()) << "caught once, not over and over";
  }
}

TEST_F(StealthRoom, ACaseWithNoConditionsCatchesUntilEveryRobotItNamesHasBlownUp) {
  // With no conditions listed, the robot's state is what decides. The standing robot is the
  // counterpart that proves the case does catch.
  for (const bool blownUp : {false, true}) {
    SCOPED_TRACE(blownUp ? "blown up" : "standing");
    Build("DetectionCases: [{RobotsExplodedOverride: true, explodedRobot: [/Robot]}]",
          "- {name: Robot, prefab: npcs/robot, position: [30, 1.1]}\n");
    if (blownUp) world.Get<MayorRobot>("/Robot").Explode(false);
    WalkRight(1);
    // The wait is expected to succeed for the standing robot and to run out after 3 seconds for
    // the wrecked one. He starts at 0, so being at -6 means that he was caught.
    EXPECT_EQ(world.RunUntil([&] { return IsBackAtStart(); }, 3), !blownUp);
  }
}

TEST_F(StealthRoom, TheNearestRobotRaisesTheAlarmAndTheResetPutsItBack) {
  // /Far is listed first on purpose: a room that simply took the first robot would fail here. From
  // the zone at x 5, /Near is 4 away and /Far 11.
  Build(R"(DetectionCases: [{Conditions: [{condition: TRIGGER, trigger: /Zone}], hasRobotSpeaking: true,
                           robots: [/Far, /Near], dialogue: {ID: closed, dialType: Common}}],
  resettables: [{type: ROBOT, robot: {robot: /Near, startPosition: /NearPost, behavior: STICK_TO}}],
  SFX_RobotAlarm: stealth/robot_alarm)",
        std::string(zone) + R"(
- {name: Far, prefab: npcs/robot, position: [16, 1.1]}
- {name: Near, prefab: npcs/robot, position: [9, 1.1]}
- {name: NearPost, position: [9, 1.1]}
)");
  const MayorRobot& near = world.Get<MayorRobot>("/Near");
  WalkRight(1.2f);
  ASSERT_TRUE(world.RunUntil([&] { return near.alarm->shouldBeUp; }, 2));
  EXPECT_FALSE(world.Get<MayorRobot>("/Far").alarm->shouldBeUp);
  EXPECT_NE(bobo->behaviourState, NPC::behaviourEnum::PlayerInput) << "the player stands caught while it speaks";
  EXPECT_TRUE(ReadUntil([&] { return IsBackAtStart(); }, 8));
  EXPECT_FALSE(near.alarm->shouldBeUp);
  // The alarm is recognised by its looping, not by its name, so no looping sound may be left in
  // the world's players.
  const auto looping = [](const Ref<SoundSystem_SFXPlayer>& player) {
    return player->isLooping && player->isPlaying();
  };
  EXPECT_FALSE(std::ranges::any_of(GameManager::SoundSystem->SFXPlayers_World, looping))
      << "the alarm stops with the reset";
}

/// A guard's patch from x = 2 to 6, and its guard at 12.
constexpr const char* guardedZone = R"(
- name: Zone
  prefab: hq/detection_zone
  position: [4, 0]
  components: {HQ_DetectionTrigger: {Robot: /Guard, dialogueSegment: {ID: closed, dialType: Common}}}
- {name: Guard, prefab: npcs/robot, position: [12, 1.1]}
)";

TEST_F(StealthRoom, ADetectionZoneLetsThePlayerGoEvenWithoutARoomToResetIt) {
  // The fixture's own Build hides this one and would add a room. Without a room, room() and
  // IsBackAtStart() have nothing to look up, so this test checks the controls directly.
  MechanismArena::Build(guardedZone);
  const auto& guard = world.Get<MayorRobot>("/Guard");
  WalkRight(1);
  ASSERT_TRUE(world.Get<HQ_DetectionTrigger>("/Zone").hasBeenDetected);
  EXPECT_NE(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
  EXPECT_TRUE(world.RunUntil([&] { return guard.bodyTransform->position().x < 7; }, 3)) << "it comes up to him";
  // The first second passes without taps; if he is not free by then, the talk is tapped through.
  // The limit is built on giveUpTime, so it moves along if that constant changes.
  const bool released = world.RunUntil([&] { return bobo->behaviourState == NPC::behaviourEnum::PlayerInput; }, 1) ||
                        ReadUntil([&] { return bobo->behaviourState == NPC::behaviourEnum::PlayerInput; },
                                  HQ_DetectionTrigger::giveUpTime + 6);
  EXPECT_TRUE(released);
}

TEST_F(StealthRoom, ADetectionZoneHandsTheCatchToItsRoomAndItsRobotGoesBackToItsPost) {
  // /Post is where the guard began, at x 12. It leaves that place to come up to the player, so
  // being near 12 later means that the reset sent it back.
  Build(R"(DetectionCases: [{Conditions: [{condition: TRIGGER, trigger: /Zone}]}],
  resettables: [{type: ROBOT, robot: {robot: /Guard, startPosition: /Post, behavior: STICK_TO}}])",
        std::string(guardedZone) + "- {name: Post, position: [12, 1.1]}\n");
  const auto& guard = world.Get<MayorRobot>("/Guard");
  WalkRight(1);
  ASSERT_TRUE(ReadUntil([&] { return IsBackAtStart(); }, 8));
  // The extra 2 seconds would show a guard that sets off after the player again.
  world.RunSeconds(2);
  EXPECT_NEAR(guard.bodyTransform->position().x, 12, 1) << "back at its post, and it stays there";
  EXPECT_FALSE(world.Get<HQ_DetectionTrigger>("/Zone").enabled()) << "done with its catch";
}

/// Counts what the beam tells it.
class HitCounter : public HQ_LaserFeedback {
 public:
  // Naming the base lets code that looks for an HQ_LaserFeedback find this class too.
  static void Describe(Type<HitCounter>& type) { type.Base<HQ_LaserFeedback>(); }
  void OnHit() override { ++hits; }
  int hits = 0;
};
// Registers the class so that the YAML below can add it by name.
ENGINE_COMPONENT(HitCounter);

/// A box standing in the beam of a laser that points left from x = 40, with `behind` at the beam's far end.
class LaserBeam : public MechanismArena {
 protected:
  // The kinematic target does not fall, so it stays in the beam's line. The beam has already hit
  // it once when this returns, which is why the tests count from 1.
  void Build(const std::string& behind) {
    MechanismArena::Build("- {name: Laser, prefab: hq/laser, position: [40, 1.5], rotation: 90}\n" + behind + R"(
- {name: Target, position: [34, 1.5], components: {Body: Kinematic, BoxCollider: [1, 1], HitCounter: {}}}
- {name: Guard, prefab: npcs/robot, position: [-20, 1.1]}
)");
  }
  HQ_Laser& beam() const { return world.Get<HQ_Laser>("/Laser"); }
  int hits() const { return world.Get<HitCounter>("/Target").hits; }
  // The target jumps without passing through the places between, and the 0.2 seconds give the beam
  // time to notice. x 60 lies behind the laser at 40, out of the beam; 34 is in it.
  void MoveTarget(float x) {
    world.Find("/Target").transform().SetPosition2({x, 1.5f});
    world.RunSeconds(0.2f);
  }
};

TEST_F(LaserBeam, HitsWhatStepsBackIntoItWhenNothingOrABodilessWallIsBehind) {
  for (const char* behind :
       {"", "- {name: Wall, layer: Ground, position: [25, 3], components: {BoxCollider: [1, 6]}}\n"}) {
    SCOPED_TRACE(*behind ? "a wall behind" : "nothing behind");
    Build(behind);
    EXPECT_EQ(hits(), 1) << "once, not once a frame";
    // The end is saved while the target still blocks the beam. With a wall behind, the beam runs
    // on to the wall once the target is gone, so the length is compared just in the empty case.
    const Vec3 drawnEnd = beam().lineRenderer->points[1];

    MoveTarget(60);
    if (!*behind) EXPECT_EQ(beam().lineRenderer->points[1], drawnEnd) << "a miss keeps the drawn length";
    MoveTarget(34);
    // Leaving the beam must make the target count as new, even if nothing that can be told about a
    // hit took its place.
    EXPECT_EQ(hits(), 2) << "hit again on the way back in";
  }
}

TEST_F(LaserBeam, SwitchedByTheRoomItMovesNoGuardAndMakesNoSound) {
  Build("");
  HQ_Laser& laser = beam();
  auto& guard = world.Get<MayorRobot>("/Guard");
  // Gives the laser an order that would set the guard wandering on switching off, so that there is
  // something for Close(true) to leave out.
  laser.robotStates_OFF = {{&guard, NPC::behaviourEnum::Wander, nullptr}};
  laser.Close(true);
  world.Run();
  EXPECT_FALSE(laser.isOpen);
  EXPECT_NE(guard.behaviourState, NPC::behaviourEnum::Wander);
  laser.Open(true);
  world.Run();
  EXPECT_FALSE(IsSounding());
  EXPECT_FALSE(laser.openAnimation);
  // One hit from Build and one after Open: switching off has to forget the target, or it would not
  // be reported again.
  EXPECT_EQ(hits(), 2) << "switched back on, it burns what stands in it";
}

TEST_F(LaserBeam, SwitchedOffItLeavesNothingLitWhereItLanded) {
  Build("");
  beam().Close(false);
  world.RunSeconds(0.5f);
  for (const Renderer* renderer : beam().wrapper_lineEnd->object().GetAllInChildren<Renderer>()) {
    // A particle system can be enabled with nothing to draw, so it counts as lit by its living
    // particles; other renderers count by being active.
    const auto* particles = dynamic_cast<const ParticleSystem*>(renderer);
    const bool lit = particles ? particles->particleCount() > 0 : renderer->activeAndEnabled();
    EXPECT_FALSE(lit) << renderer->object().path() << " still glows on a floor that is safe again";
  }
}

/// A terminal right by the player, which switches a laser across the room.
class Terminal : public MechanismArena {
 protected:
  void Build() {
    // The laser names the terminal as its button, so it follows the terminal's state, which starts
    // as on.
    MechanismArena::Build(R"(
- {name: Terminal, prefab: hq/terminal, position: [1.5, 0], components: {HQ_Terminal: {isOn: true}}}
- {name: Laser, prefab: hq/laser, position: [30, 1.5], rotation: 90, components: {HQ_Laser: {button: /Terminal}}}
)");
    // Has to follow the load, since the terminal does not exist before it.
    Listen(terminal());
  }
  HQ_Terminal& terminal() const { return world.Get<HQ_Terminal>("/Terminal"); }
  // The 0.2 seconds after letting go give the terminal time to hand the controls back.
  void HoldAction(float seconds) {
    world.Hold("Action");
    world.RunSeconds(seconds);
    world.Hold("Action", 0);
    world.RunSeconds(0.2f);
  }
};

TEST_F(Terminal, FlipsOnlyWhenHeldUntilTheBarIsFullAndAlwaysGivesTheControlsBack) {
  Build();
  HoldAction(terminal().duration_hack * 0.5f);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(terminal().isOn);
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
  EXPECT_EQ(terminal().transform_loadBar->localScale().x, 0);

  // A full hold, not the missing half: the first try's progress is gone, as the empty bar showed.
  // The 0.2 on top keeps the end of the hold clear of the exact limit.
  HoldAction(terminal().duration_hack + 0.2f);
  EXPECT_EQ(heard, "-");
  EXPECT_FALSE(world.Get<HQ_Laser>("/Laser").isOpen);
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);

  // The reset turns the terminal back on, which the icon shows, while `heard` gains nothing.
  terminal().Reset(true);
  EXPECT_EQ(heard, "-") << "the room's reset tells nobody";
  EXPECT_EQ(terminal().renderer_icon->material, terminal().mat_iconTrue);
}

/// The prison's camera on a wall at x = 6, watching the floor from -6 to 12.
class SecurityCamera : public MechanismArena {
 protected:
  void Build() { MechanismArena::Build("- {name: Camera, prefab: hq/security_camera, position: [6, 5]}\n"); }
  HQ_DestroyableCamera& camera() const { return world.Get<HQ_DestroyableCamera>("/Camera"); }
  float HeadAngle() const { return camera().rb->angle(); }
};

TEST_F(SecurityCamera, TurnsAfterThePlayerUntilOneKickWrecksItForGood) {
  Build();
  world.RunSeconds(1);
  // Read while the player is still where the level put him. Moving him to 11, past the camera at
  // 6, then has to swing the head by more than 45 degrees.
  const float lookingLeft = HeadAngle();
  Place({11, 1.5f});
  world.RunSeconds(1.5f);
  EXPECT_GT(HeadAngle(), lookingLeft + 45) << "it turns to follow him";
  EXPECT_NEAR(camera().targetCamTransform->position().x, 11, 0.5f) << "its feed follows him too";

  Kick("/Camera/Head");
  EXPECT_TRUE(camera().isDestroyed);
  EXPECT_FALSE(camera().targetCam->enabled());
  EXPECT_EQ(camera().meshFilter_camera->mesh, camera().mesh_cameraDestroyed);
  // The wrecked angle is read a moment after the kick, so that what the kick itself does to the
  // head is not mistaken for following.
  world.RunSeconds(0.1f);
  const float wrecked = HeadAngle();
  Place({1, 1.5f});
  world.RunSeconds(1.5f);
  EXPECT_NEAR(HeadAngle(), wrecked, 1) << "a wrecked camera follows nobody";
}

TEST(StealthRules, ReportWhatWouldLeaveAPlayerFrozenOrDead) {
  // The scene is given as a file and listed in the order, so that the content check has it to go
  // through. The zone is named by no room, and the room has no airVentManager.
  TestWorld world({.files = {{"scenes/order.yaml", "[A]"}, {"scenes/A.yaml", R"(
- include: kit/adventure
- {name: Zone, prefab: hq/detection_zone, components: {HQ_DetectionTrigger: {Robot: /Guard, dialogueSegment: {ID: closed, dialType: Common}}}}
- {name: Guard, prefab: npcs/robot, position: [12, 1.1]}
- {name: Start, position: [-6, 1.5]}
- name: Room
  components:
    BoxCollider: {size: [40, 14], offset: [0, 7], trigger: true}
    HQ_Room: {StartPosition: /Start, DetectionCases: [{Conditions: [{condition: DOOR, door: /Gate}]}]}
- {name: Gate, prefab: mechanisms/gate, position: [14, 0]}
- {name: InRoom, prefab: hq/laser, position: [5, 1.5]}
- {name: Outside, prefab: hq/laser, position: [50, 1.5]}
- {name: Harmless, prefab: hq/laser, position: [60, 1.5], components: {HQ_Laser: {layerMask: [Ground]}}}
)"}}});
  CheckContent();
  const std::vector<std::string> faults = world.TakeFaults();
  // The room's box is 40 wide around x 0, so /InRoom at 5 lies within -20 to 20 and /Outside at 50
  // does not. Both must be reported.
  for (const char* message :
       {"detection zone /Zone", "/Room needs its airVentManager", "laser /InRoom", "laser /Outside"}) {
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(message)));
  }
  // This beam's mask holds Ground alone, so it cannot hit a player.
  EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("/Harmless"))));
}

}  // namespace
