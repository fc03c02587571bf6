/*
 * Runs a stealth room from the moment a player is seen until he has control again. An enabled room
 * polls its cases; the first that holds sets `isDetected` and starts `_ResetRoom`, which pauses or
 * plays the alarm, closes the screen, calls the plain `ResetRoom` behind it and opens up again
 * before it clears the flag. A detection zone runs its own sequence beside this one and learns of
 * the reset only by watching `TransitionModule`. The scene rule at the end reports zones and
 * lasers that no room answers for.
 */
#include "areas/hq/HQ_Room.h"

#include "areas/hq/HQ_AirVent.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "npcs/MayorRobot.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Layers.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"
#include "world/TriggerWithBobo.h"
#include "world/mechanisms/AirBlower.h"

using namespace engine;

namespace {

// Shared by the room's alarm and the detection zone, so the player trembles alike whichever
// catches him.
constexpr float alarmShake = 0.075f;
constexpr float transitionDuration = 0.3f;

// Left squared, since it only serves to compare: the order is that of the true distances, without
// a root. Depth is dropped, so (0, 0, 5) and (3, 4, 0) give 25.
float SquaredPlanarDistance(Vec3 a, Vec3 b) {
  const Vec2 d = XY(a) - XY(b);
  return d.x * d.x + d.y * d.y;
}

/// Caught: frozen on the spot, wide-eyed and trembling.
void Startle(Bobo& bobo) {
  bobo.BehaviorStart_StickTo(direction::none);
  bobo.Act(expressionEnum::surprised, 0, false);
  bobo.FX_Shake(alarmShake, alarmShake, 0);
}

// Ends the trembling and the expression but doesn't give control back; `PlayerInput` is a separate
// call that both sequences make themselves.
void Calm(Bobo& bobo) {
  bobo.FX_KillShake();
  bobo.Act(expressionEnum::none, 0, false);
}

}  // namespace

// Detection cases.

void HQ_Room::HQ_Room_DetectedCondition::Condition::Describe(Type<Condition>& type) {
  type.Field("condition", &Condition::condition)
      .Field("laser", &Condition::laser)
      .Field("door", &Condition::door)
      .Field("trigger", &Condition::trigger)
      .Field("door_state", &Condition::door_state);
}

// Follows only the reference that `condition` names, without testing it for null, so that one must
// be set while the other two may stay empty.
bool HQ_Room::HQ_Room_DetectedCondition::Condition::IsDetected() const {
  switch (condition) {
    case ConditionTypes::LASER:
      return laser->isHit;
    case ConditionTypes::TRIGGER:
      return trigger->isInside();
    case ConditionTypes::DOOR:
      return door->CurrentState == door_state;
  }
  return false;
}

void HQ_Room::HQ_Room_DetectedCondition::Describe(Type<HQ_Room_DetectedCondition>& type) {
  using Self = HQ_Room_DetectedCondition;
  type.Field("Conditions", &Self::Conditions)
      .Field("RobotsExplodedOverride", &Self::RobotsExplodedOverride)
      .Field("explodedRobot", &Self::explodedRobot)
      .Field("hasRobotSpeaking", &Self::hasRobotSpeaking)
      .Field("robots", &Self::robots)
      .Field("dialogue", &Self::dialogue);
}

bool HQ_Room::HQ_Room_DetectedCondition::IsDetected() const {
  // One robot still intact keeps the case alive. With the override on and `explodedRobot` empty,
  // the case is off from the start.
  if (RobotsExplodedOverride && AreRobotsExploded()) return false;
  return std::ranges::all_of(Conditions, &Condition::IsDetected);
}

bool HQ_Room::HQ_Room_DetectedCondition::AreRobotsExploded() const {
  return std::ranges::all_of(explodedRobot, [](const Ref<MayorRobot>& robot) { return robot->hasExploded; });
}

MayorRobot* HQ_Room::HQ_Room_DetectedCondition::GetClosestRobot(const Transform& target) const {
  MayorRobot* closest = nullptr;
  float best = 0;
  for (const Ref<MayorRobot>& robot : robots) {
    const float distance = SquaredPlanarDistance(robot->bodyTransform->position(), target.position());
    // `closest` doubles as the mark that `best` holds a real value, so the first robot is taken
    // whatever its distance. For squared distances 9, 4, 4 the second robot wins, and the third is
    // skipped as not nearer.
    if (closest && distance >= best) continue;
    closest = robot.get();
    best = distance;
  }
  return closest;
}

// Resettables.

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Robot::Describe(Type<HQ_Room_Resettable_Robot>& type) {
  using Self = HQ_Room_Resettable_Robot;
  type.Field("robot", &Self::robot)
      .Field("startPosition", &Self::startPosition)
      .Field("behavior", &Self::behavior)
      .Field("wanderBounds", &Self::wanderBounds);
}

// Revives the robot before moving it, then sets its behaviour going from the start position.
// `startPosition` is needed for both behaviours, `wanderBounds` only for `WANDER`.
void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Robot::Reset() const {
  robot->ResetAfterExplosion();
  robot->Teleport(startPosition->position2(), true, false);
  if (behavior == HQ_Robot_State::WANDER) {
    // The bounds go in first, so that the wandering begins with them already in place.
    robot->wanderRect = wanderBounds;
    robot->BehaviorStart_Wander();
  } else {
    robot->WalkTo(startPosition->position2(), direction::none);
  }
  // Comes last, so that the body begins at rest whatever speed it had or the calls above gave it.
  robot->bodyRb->SetVelocity({0, 0});
  robot->bodyRb->SetAngularVelocity(0);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Door::Describe(Type<HQ_Room_Resettable_Door>& type) {
  type.Field("door", &HQ_Room_Resettable_Door::door).Field("state", &HQ_Room_Resettable_Door::state);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Door::Reset() const {
  state == SwipeDoor::SwipeDoorState::OPEN ? door->Open(true) : door->Close(true);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Laser::Describe(Type<HQ_Room_Resettable_Laser>& type) {
  type.Field("laser", &HQ_Room_Resettable_Laser::laser).Field("shouldBeOn", &HQ_Room_Resettable_Laser::shouldBeOn);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Laser::Reset() const {
  shouldBeOn ? laser->Open(true) : laser->Close(true);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Terminal::Describe(Type<HQ_Room_Resettable_Terminal>& type) {
  type.Field("terminal", &HQ_Room_Resettable_Terminal::terminal)
      .Field("shouldBeOn", &HQ_Room_Resettable_Terminal::shouldBeOn);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_Terminal::Reset() const { terminal->Reset(shouldBeOn); }

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_AirBlower::Describe(Type<HQ_Room_Resettable_AirBlower>& type) {
  type.Field("airBlower", &HQ_Room_Resettable_AirBlower::airBlower)
      .Field("shouldBeOn", &HQ_Room_Resettable_AirBlower::shouldBeOn);
}

void HQ_Room::HQ_Room_Resettable::HQ_Room_Resettable_AirBlower::Reset() const { airBlower->Reset(shouldBeOn); }

void HQ_Room::HQ_Room_Resettable::Describe(Type<HQ_Room_Resettable>& type) {
  type.Field("type", &HQ_Room_Resettable::type)
      .Field("robot", &HQ_Room_Resettable::robot)
      .Field("door", &HQ_Room_Resettable::door)
      .Field("laser", &HQ_Room_Resettable::laser)
      .Field("terminal", &HQ_Room_Resettable::terminal)
      .Field("airBlower", &HQ_Room_Resettable::airBlower);
}

void HQ_Room::HQ_Room_Resettable::Reset() const {
  switch (type) {
    case ResettableTypes::ROBOT:
      return robot.Reset();
    case ResettableTypes::DOOR:
      return door.Reset();
    case ResettableTypes::LASER:
      return laser.Reset();
    case ResettableTypes::TERMINAL:
      return terminal.Reset();
    case ResettableTypes::AIR_BLOWER:
      return airBlower.Reset();
  }
}

// The room.

void HQ_Room::Describe(Type<HQ_Room>& type) {
  // `StartPosition` is required because a reset uses it without a test. The vent manager, the
  // laser feedback and the alarm sound may be empty, and each is tested before use.
  type.Field("DetectionCases", &HQ_Room::DetectionCases)
      .Field("resettables", &HQ_Room::resettables)
      .Required("StartPosition", &HQ_Room::StartPosition)
      .Field("airVentManager", &HQ_Room::airVentManager)
      .Field("laserFeedback_Bobo", &HQ_Room::laserFeedback_Bobo)
      .Field("updateInterval", &HQ_Room::updateInterval)
      .Field("SFX_RobotAlarm", &HQ_Room::SFX_RobotAlarm);
}
ENGINE_COMPONENT(HQ_Room);

// Off until a player walks in. The trigger hooks must still reach the component while it is off,
// since they are what turns it on.
void HQ_Room::OnStart() { SetEnabled(false); }

void HQ_Room::OnTriggerEnter(Collider& other) {
  if (TouchingPlayer(other)) SetEnabled(true);
}

void HQ_Room::OnTriggerExit(Collider& other) {
  if (TouchingPlayer(other)) SetEnabled(false);
}

bool HQ_Room::CanSeeBobo() const { return !airVentManager || airVentManager->canBoboBeDetected(); }

void HQ_Room::OnUpdate() {
  // A hidden player leaves `nextUpdate` alone. With an interval of 0.15, a poll that fails at
  // 10.00 sets the next for 10.15; if he hides and comes out at 10.40, the poll runs in that same
  // update.
  if (!CanSeeBobo() || isDetected || Time::now() < nextUpdate) return;
  int conditionID = 0;
  if (!PollForDetection(conditionID)) {
    nextUpdate = Time::now() + updateInterval;
    return;
  }
  // Set before the sequence starts and held until its end, so that a case which goes on holding
  // can't start a second reset on top of the first.
  isDetected = true;
  ResetRoom(conditionID);
}

// The order of `DetectionCases` is their priority: if cases 1 and 3 both hold, 1 is reported and
// its robots and dialogue are used. `conditionID` is left untouched when none holds.
bool HQ_Room::PollForDetection(int& conditionID) const {
  for (size_t i = 0; i < DetectionCases.size(); ++i) {
    if (!DetectionCases[i].IsDetected()) continue;
    conditionID = static_cast<int>(i);
    return true;
  }
  return false;
}

Sequence HQ_Room::_RaiseAlarm(int conditionID) {
  // This reference lives across the waits below, so `DetectionCases` must not be resized while the
  // sequence runs.
  const HQ_Room_DetectedCondition& detection = DetectionCases[conditionID];
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  Startle(*bobo);
  alarmRobot = detection.GetClosestRobot(*bobo->bodyTransform);
  // With nobody to speak, the player still gets his fright, then the same pause as in a case
  // without a speaking robot.
  if (!alarmRobot) {
    co_await Yields::WaitForASec;
    co_return;
  }
  // Kept in a member because the loop outlasts this sequence: `_ResetRoom` stops it only once the
  // screen has closed.
  if (SFX_RobotAlarm) alarmLoop = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_RobotAlarm, alarmRobot->bodyTransform);
  alarmRobot->Alarm_Show(false);
  co_await Yields::WaitForThreeThirdSec;
  co_await alarmRobot->_WaitForDialogue(detection.dialogue, bobo.get(), DialMove::Talker);
  alarmRobot->BehaviorStart_StickTo(direction::none);
  co_await Yields::WaitForASec;
}

// Only the speaking branch startles the player and holds him still; the other merely lets a moment
// pass before the screen closes.
Sequence HQ_Room::_ResetRoom(int conditionID) {
  if (DetectionCases[conditionID].hasRobotSpeaking) {
    co_await _RaiseAlarm(conditionID);
  } else {
    co_await Yields::WaitForASec;
  }
  TransitionModule& transition = *TransitionModule::S;
  transition.Close(transitionDuration, transition.TFX_PrettyLittleCircles);
  // The reset must wait for the closing to finish, or robots, doors and player would be seen
  // jumping to their places.
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  if (alarmLoop) alarmLoop->Stop();
  alarmLoop = nullptr;
  alarmRobot = nullptr;
  ResetRoom();
  co_await Yields::WaitForAQuarterSec;
  transition.Open(transitionDuration, transition.TFX_PrettyLittleCircles);
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  // Until here `OnUpdate` polls nothing, so the room can't catch him again while the screen is
  // opening.
  isDetected = false;
  LevelSpecific::S->Bobo->PlayerInput();
}

void HQ_Room::ResetRoom() {
  for (const HQ_Room_Resettable& resettable : resettables) resettable.Reset();

  Bobo& bobo = *LevelSpecific::S->Bobo;
  // Has to be read before he is moved, as the camera's shift is worked out from it.
  const Vec2 before = bobo.bodyTransform->position2();
  if (bobo.isDead) {
    bobo.ResetAfterKill(StartPosition);
  } else {
    bobo.Teleport(StartPosition, true, true);
  }
  // Also ends the fright a detection zone gave him, since the zone leaves that to the room
  // whenever it sees a reset.
  Calm(bobo);

  // The camera jumps with him, so that he stands where he stood on screen.
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // If he goes from (12, 3) to (2, 1), `moved` is (-10, -2), and a camera rig at (10, 5) lands on
  // (0, 3).
  const Vec2 moved = bobo.bodyTransform->position2() - before;
  camera.InstantMove(camera.camRig->position2() + moved, false);

  if (laserFeedback_Bobo) laserFeedback_Bobo->Reset();
}

// The detection zone.

void HQ_DetectionTrigger::DetectionCondition::Describe(Type<DetectionCondition>& type) {
  type.Field("conditionType", &DetectionCondition::conditionType)
      .Field("robot", &DetectionCondition::robot)
      .Field("robotHasExploded", &DetectionCondition::robotHasExploded)
      .Field("door", &DetectionCondition::door)
      .Field("desiredDoorState", &DetectionCondition::desiredDoorState);
}

// The robot test works both ways: with `robotHasExploded` false it holds while the robot is whole
// and fails once it has blown up.
bool HQ_DetectionTrigger::DetectionCondition::IsTrue() const {
  if (conditionType == ConditionType::ROBOT) return robot->hasExploded == robotHasExploded;
  return door->CurrentState == desiredDoorState;
}

// `hasBeenDetected` is a field, so a scene can start with the zone already spent; `Reset` is what
// arms it again.
void HQ_DetectionTrigger::Describe(Type<HQ_DetectionTrigger>& type) {
  type.Required("dialogueSegment", &HQ_DetectionTrigger::dialogueSegment)
      .Required("Robot", &HQ_DetectionTrigger::Robot)
      .Field("conditions", &HQ_DetectionTrigger::conditions)
      .Field("hasBeenDetected", &HQ_DetectionTrigger::hasBeenDetected)
      .Action("Reset", &HQ_DetectionTrigger::Reset);
}
ENGINE_COMPONENT(HQ_DetectionTrigger);

void HQ_DetectionTrigger::Validate(Problems& problems) const { dialogueSegment.Validate(object(), problems); }

bool HQ_DetectionTrigger::CanBeDetected() const { return std::ranges::all_of(conditions, &DetectionCondition::IsTrue); }

void HQ_DetectionTrigger::OnTriggerEnter(Collider& other) {
  // The conditions are tested only at the moment of entry. A door that reaches its state while the
  // player already stands inside sets nothing off until he enters anew.
  if (!TouchingPlayer(other) || hasBeenDetected || !CanBeDetected()) return;
  LaunchDetection(LevelSpecific::S->lastAskedBobo.get());
}

// Holds the player, sends the robot to his side, lets it speak, then waits for the room's reset or
// the time limit. `bobo` is taken by value so that the sequence keeps its own reference across the
// waits.
Sequence HQ_DetectionTrigger::_LaunchDetection(Ref<Bobo> bobo) {
  hasBeenDetected = true;
  bobo->FX_Shake(alarmShake, alarmShake, 0);
  bobo->Act(expressionEnum::surprised, 0, false);
  bobo->BehaviorStart_StickTo(direction::none);

  // Saved before `WalkTo` changes what the robot is doing; the last line puts it back.
  StatePack_Robot = Robot->GetStatePack();
  const float beside = Robot->bodyBounds().extents().x + 1;
  const Vec2 player = bobo->bodyTransform->position2();
  const bool fromLeft = Robot->bodyTransform->position().x < player.x;
  // The robot stops on the side it comes from, one unit beyond its own half width. With extents of
  // 0.5 and the player at x 10, it goes to 8.5 from the left and to 11.5 from the right.
  Robot->WalkTo(player + Vec2(fromLeft ? -beside : beside, 0), direction::none);
  // Cleared before `OnUpdate` is switched on, so that a reset seen during an earlier catch doesn't
  // count for this one.
  sawReset = false;
  SetEnabled(true);
  co_await Robot->_WaitForDialogue(dialogueSegment, nullptr, DialMove::NoneAndNoDirection);

  // The room around the zone puts everything back behind a closed screen, maybe while the robot still talks. Should
  // none come, the robot lets go rather than hold the player for ever.
  const float giveUpAt = Time::now() + giveUpTime;
  // The limit runs from the end of the dialogue, not from the catch: talk that ends at 20 gives up
  // at 26. If the reset came during the talk, this passes at once.
  co_await WaitUntil([this, giveUpAt] { return sawReset || Time::now() >= giveUpAt; });
  SetEnabled(false);
  // After a reset the room calms him and returns control once its screen is open; doing it here as
  // well could free him too early.
  if (!sawReset) {
    Calm(*bobo);
    bobo->PlayerInput();
  }
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  Robot->SetStatePack(StatePack_Robot);
}

void HQ_DetectionTrigger::OnUpdate() {
  // Stays set after the transition ends, which lets the sequence find it later. Any transition
  // counts, not just one the room started.
  if (TransitionModule::S->isPlaying) sawReset = true;
}

// What `bobolulu-dev check` asks of the watched rooms: whatever catches or kills the player must have a room that puts
// him back, or he stays frozen or dead.
namespace {

using Case = HQ_Room::HQ_Room_DetectedCondition;
using Condition = Case::Condition;

// Without `triggerObject`, any condition of that type will do. With it, the condition's trigger
// must sit on that same object, which is how a zone and its `TriggerWithBobo` are matched. The
// case's other conditions aren't looked at.
bool RoomHas(const HQ_Room& room, Condition::ConditionTypes type, const Object* triggerObject = nullptr) {
  for (const Case& detection : room.DetectionCases) {
    for (const Condition& condition : detection.Conditions) {
      if (condition.condition != type) continue;
      if (!triggerObject || (condition.trigger && &condition.trigger->object() == triggerObject)) return true;
    }
  }
  return false;
}

/// The room's box in the world, from what is written of its collider.
std::optional<Rect> AreaOf(const HQ_Room& room) {
  const auto* box = room.object().Get<BoxCollider>();
  // A room without a box collider has no area, so it can't answer for any laser.
  if (!box) return std::nullopt;
  const Transform& transform = room.transform();
  // Grown from nothing by all four corners, because a turned room may have any of them outermost.
  // The result is upright: a 2 by 2 box turned by 45 degrees gives an area about 2.83 wide.
  Rect area = Rect::Nothing();
  const Vec2 half = box->size() / 2.f;
  for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
    area.Include(XY(transform.PointToWorld(WithZ(box->offset() + corner))));
  }
  return area;
}

void CheckDetectionZones(const CheckedScene& checked, const std::vector<HQ_Room*>& rooms) {
  for (const HQ_DetectionTrigger* zone : checked.scene.FindAll<HQ_DetectionTrigger>()) {
    const auto watches = [&](const HQ_Room* room) {
      return RoomHas(*room, Condition::ConditionTypes::TRIGGER, &zone->object());
    };
    if (std::ranges::any_of(rooms, watches)) continue;
    Problems::At(checked.SourceOf(zone->object()),
                 "no room has a TRIGGER case on the detection zone {}: a player it catches would stay frozen",
                 zone->object().path());
  }
}

void CheckDeadlyLasers(const CheckedScene& checked, const std::vector<HQ_Room*>& rooms) {
  for (const HQ_Laser* laser : checked.scene.FindAll<HQ_Laser>()) {
    // A laser whose mask leaves out the player's layer can't hit him and needs no room.
    if (!laser->layerMask.Has(Layers::Integer::Player)) continue;
    const Vec2 at = laser->transform().position2();
    const auto holds = [&](const HQ_Room* room) {
      const std::optional<Rect> area = AreaOf(*room);
      return area && area->Contains(at);
    };
    // Goes by the laser's own position, not where its beam reaches. Where rooms overlap, the first
    // one found is the one asked for a LASER case.
    const auto room = std::ranges::find_if(rooms, holds);
    if (room != rooms.end() && RoomHas(**room, Condition::ConditionTypes::LASER)) continue;
    Problems::At(checked.SourceOf(laser->object()),
                 "the laser {} can kill a player, but no room around it has a LASER case to bring him back",
                 laser->object().path());
  }
}

void CheckStealthRooms(const std::vector<CheckedScene>& scenes) {
  for (const CheckedScene& checked : scenes) {
    const std::vector<HQ_Room*> rooms = checked.scene.FindAll<HQ_Room>();
    for (const HQ_Room* room : rooms) {
      // Stricter than `CanSeeBobo`, which copes without a manager by treating the player as
      // visible all the time.
      if (!room->airVentManager) {
        Problems::At(checked.SourceOf(room->object()), "the room {} needs its airVentManager", room->object().path());
      }
    }
    CheckDetectionZones(checked, rooms);
    CheckDeadlyLasers(checked, rooms);
  }
}
ENGINE_SCENE_RULE(CheckStealthRooms);

}  // namespace
