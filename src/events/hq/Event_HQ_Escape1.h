#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "npcs/FollowersManager.h"

namespace engine {
class Body;
class Collider;
class Material;
class MeshRenderer;
}  // namespace engine

class Bobo;
class CamBounds;
class HQ_DestroyableCamera;
class LoopingAudioSource;
class MayorRobot;
class SFX_Object;
class SwipeDoor;
class Villager;
class Worm;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The headquarters, from the cell to the mockup room. After a look at the mountain from outside, the guard leaves
/// the prison and the worm in the floor asks Bobo to kick the security camera; the guard then takes the worm's bait,
/// the worm carries the television room's key to the padlock and the cell opens. In the architecture department two
/// robots puzzle over a broken door, and in the mockup room the mayor admires his model of the town. Then the lift
/// down to production (`eventScript_part2`).
class Event_HQ_Escape1 : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_HQ_Escape1>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Worm> prison_Worm;
  engine::Ref<MayorRobot> prison_Robot;

  engine::Ref<CamBounds> intro_camBounds, intro_startCamBounds;
  engine::Ref<engine::Object> intro_wrapper;
  engine::Ref<LoopingAudioSource> las_startRobotHelix;

  engine::Ref<SwipeDoor> door_PrisonL;
  engine::Ref<engine::Collider> collider_prisonDoor;
  engine::Ref<engine::Transform> transform_prisonDoor_UP, transform_prisonDoor_DOWN;
  engine::Ref<engine::Body> rb_prisonDoor_Lock;
  engine::Ref<engine::Collider> collider_prisonDoor_Lock;

  engine::Ref<engine::Transform> transform_keyTVRoom, transform_lockKey;
  engine::Vec3 pos_lockKey_normal{1.6f, 0.125f, 0.1f};
  engine::Vec3 pos_lockKey_inside{0.05f, 0.125f, 0.1f};

  engine::Ref<HQ_DestroyableCamera> destroyableCamera;
  engine::Ref<engine::MeshRenderer> meshRenderer_prisonScreen;
  engine::AssetPtr<engine::Material> mat_prisonScreen_snow;

  engine::Ref<engine::Transform> pos_robot_inFrontOfPrisonDoor, pos_robot_TVRoom_Door_Left,
      pos_bobo_inFrontOfPrisonDoor;
  engine::Ref<engine::Transform> pos_worm_inTVRoom, pos_worm_inFrontOfPrisonDoor, pos_wormBeforeArchDpt;
  engine::Ref<engine::Transform> townMockup_awayPos;

  engine::Ref<Bobolulu::Event::EventTrigger> trigger_afterPrison, trigger_midSave, trigger_archDpt_start,
      trigger_archDpt_beforeDoor, trigger_archDpt_afterBrokenDoor, trigger_townMockup;

  engine::Ref<Worm> worm_insideArchDpt, worm_afterBrokenDoor;
  engine::Ref<MayorRobot> archDpt_robotDoor1, archDpt_robotDoor2;

  engine::Ref<Villager> townMockup_mayor;
  engine::Ref<MayorRobot> townMockup_robotLeft, townMockup_robotRight;
  engine::Ref<engine::Collider> townMockup_fakeGroundCollider;

  engine::Ref<Bobolulu::Event::EventScript> eventScript_part2;

  engine::AssetPtr<SFX_Object> SFX_CameraDestroyed, SFX_PrisonDoorUnlocked;

  bool hasBeenSetup = false;  ///< The cellmate waits at the architecture department.
  /// How long a scripted walk may take before the story carries on without it.
  float walkGiveUp = 8;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  // The prison.
  void SetupPrison();
  engine::Sequence _OpeningShot();
  engine::Sequence _GuardLeaves(float clearance);
  engine::Sequence _WormAsksForTheCamera();
  engine::Sequence _CameraKicked();
  engine::Sequence _GuardComesBack();
  engine::Sequence _TheKey();
  engine::Sequence _KeyShrinksAway();
  engine::Sequence _KeyGrowsAtThePadlock();
  engine::Sequence _KeyTurns();
  engine::Sequence _CellDoorOpens();
  void ArrangeThePrisonAsLeft(bool withTheGuard);
  // The architecture department.
  void SetupArchitecture();
  engine::Sequence _WormPointsTheWay();
  engine::Sequence _RobotsAtTheBrokenDoor();
  engine::Sequence _PastTheBrokenDoor();
  // The mockup room.
  engine::Sequence _TheMockup();

  void HoldFacing(engine::Ref<engine::Transform> target);
  void FollowWithCamera(engine::Ref<engine::Transform> target);
};
