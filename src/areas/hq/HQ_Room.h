#pragma once

#include <vector>

#include "characters/NPC.h"
#include "engine/content/Asset.h"
#include "progress/dialogue/dialogueSegment.h"
#include "world/mechanisms/SwipeDoor.h"

class AirBlower;
class Bobo;
class HQ_AirVent_CameraManager;
class HQ_Laser;
class HQ_LaserFeedback_Bobo;
class HQ_Terminal;
class MayorRobot;
class SFX_Object;
class SoundSystem_SFXPlayer;
class TriggerWithBobo;
class WorldBounds;

/// A room of the headquarters where the player must not be seen. It lies on a trigger over the whole room and watches
/// only while a player is inside. A few times a second it tests its detection cases; on the first that holds, a
/// guard may raise the alarm, the screen closes, everything registered is put back as it was, the player with it at
/// the room's start, and the screen opens again.
class HQ_Room : public engine::Component {
 public:
  /// One way of being caught.
  struct HQ_Room_DetectedCondition {
    struct Condition {
      enum class ConditionTypes { LASER, TRIGGER, DOOR };

      static void Describe(engine::Type<Condition>& type);
      bool IsDetected() const;

      ConditionTypes condition = ConditionTypes::TRIGGER;
      engine::Ref<HQ_LaserFeedback_Bobo> laser;
      engine::Ref<SwipeDoor> door;
      engine::Ref<TriggerWithBobo> trigger;
      SwipeDoor::SwipeDoorState door_state = SwipeDoor::SwipeDoorState::OPEN;
    };

    static void Describe(engine::Type<HQ_Room_DetectedCondition>& type);
    /// Every condition holds (none at all holds too), unless the override applies.
    bool IsDetected() const;
    /// True for an empty list.
    bool AreRobotsExploded() const;
    /// The first of equals wins; none without robots.
    MayorRobot* GetClosestRobot(const engine::Transform& target) const;

    std::vector<Condition> Conditions;
    bool RobotsExplodedOverride = false;  ///< Once every one of `explodedRobot` is blown up, this case is off.
    std::vector<engine::Ref<MayorRobot>> explodedRobot;
    bool hasRobotSpeaking = false;
    std::vector<engine::Ref<MayorRobot>> robots;  ///< The nearest of these raises the alarm.
    dialogueSegment dialogue;
  };

  /// Something that a reset puts back; only the part that `type` names is used.
  struct HQ_Room_Resettable {
    enum class ResettableTypes { ROBOT, DOOR, LASER, TERMINAL, AIR_BLOWER };
    enum class HQ_Robot_State { WANDER, STICK_TO };

    struct HQ_Room_Resettable_Robot {
      static void Describe(engine::Type<HQ_Room_Resettable_Robot>& type);
      void Reset() const;
      engine::Ref<MayorRobot> robot;
      engine::Ref<engine::Transform> startPosition;
      HQ_Robot_State behavior = HQ_Robot_State::STICK_TO;
      engine::Ref<WorldBounds> wanderBounds;
    };
    struct HQ_Room_Resettable_Door {
      static void Describe(engine::Type<HQ_Room_Resettable_Door>& type);
      void Reset() const;
      engine::Ref<SwipeDoor> door;
      SwipeDoor::SwipeDoorState state = SwipeDoor::SwipeDoorState::CLOSED;
    };
    struct HQ_Room_Resettable_Laser {
      static void Describe(engine::Type<HQ_Room_Resettable_Laser>& type);
      void Reset() const;
      engine::Ref<HQ_Laser> laser;
      bool shouldBeOn = true;
    };
    struct HQ_Room_Resettable_Terminal {
      static void Describe(engine::Type<HQ_Room_Resettable_Terminal>& type);
      void Reset() const;
      engine::Ref<HQ_Terminal> terminal;
      bool shouldBeOn = false;
    };
    struct HQ_Room_Resettable_AirBlower {
      static void Describe(engine::Type<HQ_Room_Resettable_AirBlower>& type);
      void Reset() const;
      engine::Ref<AirBlower> airBlower;
      bool shouldBeOn = false;
    };

    static void Describe(engine::Type<HQ_Room_Resettable>& type);
    void Reset() const;

    ResettableTypes type = ResettableTypes::ROBOT;
    HQ_Room_Resettable_Robot robot;
    HQ_Room_Resettable_Door door;
    HQ_Room_Resettable_Laser laser;
    HQ_Room_Resettable_Terminal terminal;
    HQ_Room_Resettable_AirBlower airBlower;
  };

  static void Describe(engine::Type<HQ_Room>& type);

  /// The index of the first case that holds.
  bool PollForDetection(int& conditionID) const;
  /// The alarm, the screen closing, the reset and the screen opening again.
  void ResetRoom(int conditionID) { StartSequence(_ResetRoom(conditionID)); }
  /// Puts back every resettable, then the player at the start, with the camera keeping its framing.
  void ResetRoom();

  bool isDetected = false;  ///< A reset is under way.
  std::vector<HQ_Room_DetectedCondition> DetectionCases;
  std::vector<HQ_Room_Resettable> resettables;
  engine::Ref<engine::Transform> StartPosition;
  engine::Ref<HQ_AirVent_CameraManager> airVentManager;  ///< Nothing is seen while it hides the player.
  engine::Ref<HQ_LaserFeedback_Bobo> laserFeedback_Bobo;
  float nextUpdate = 0;
  float updateInterval = 0.15f;
  engine::AssetPtr<SFX_Object> SFX_RobotAlarm;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  bool CanSeeBobo() const;
  engine::Sequence _ResetRoom(int conditionID);
  engine::Sequence _RaiseAlarm(int conditionID);

  engine::Ref<SoundSystem_SFXPlayer> alarmLoop;
  engine::Ref<MayorRobot> alarmRobot;
};

/// A lighter alarm zone: walk into it while its conditions hold, and its robot walks up to the player and speaks.
/// The room around it does the rest, so it waits for the room's reset before the robot goes back to what it did.
class HQ_DetectionTrigger : public engine::Component {
 public:
  struct DetectionCondition {
    enum class ConditionType { ROBOT, DOOR };

    static void Describe(engine::Type<DetectionCondition>& type);
    bool IsTrue() const;

    ConditionType conditionType = ConditionType::ROBOT;
    engine::Ref<MayorRobot> robot;
    bool robotHasExploded = false;
    engine::Ref<SwipeDoor> door;
    SwipeDoor::SwipeDoorState desiredDoorState = SwipeDoor::SwipeDoorState::OPEN;
  };

  /// How long the robot waits for the room to reset before it gives up and lets the player go.
  static constexpr float giveUpTime = 6;

  static void Describe(engine::Type<HQ_DetectionTrigger>& type);

  /// Every condition holds; an empty list holds.
  bool CanBeDetected() const;
  void LaunchDetection(Bobo* bobo) { StartSequence(_LaunchDetection(bobo)); }
  /// Lets it fire again.
  void Reset() { hasBeenDetected = false; }

  dialogueSegment dialogueSegment;
  engine::Ref<MayorRobot> Robot;
  std::vector<DetectionCondition> conditions;
  NPC::StatePack StatePack_Robot;
  bool hasBeenDetected = false;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { SetEnabled(false); }
  /// Runs only during a detection, to notice the room's reset even while the robot still talks.
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _LaunchDetection(engine::Ref<Bobo> bobo);

  bool sawReset = false;
};
