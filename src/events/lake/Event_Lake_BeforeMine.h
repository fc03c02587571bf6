#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "npcs/FollowersManager.h"

class BopDug_Manager;
class Bobo;
class CamBounds;
class Event_Lake_AfterEnd;
class House;
class Villager;
class Worm;
class WorldBounds;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The lake, from the train's arrival to the mine: three of the resistance walk Bobo to the shore, watch the giant
/// robot, meet a worm in a cone and send him digging for the cabin's key, then follow him until he goes down the mine.
/// At any later index it only arranges the scene.
class Event_Lake_BeforeMine : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Lake_BeforeMine>& type);

  /// Puts the three by the player: near the cabin's door inside it, else beside him within `spawnBounds`.
  void SpawnAroundBobo();

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> Villager_Leader, Villager_Wise, Villager_Clumsy;
  engine::Ref<Worm> Worm_Cone;
  engine::Ref<engine::Transform> pos_startFollow;
  engine::Ref<engine::Object> wrapper_wormsBeforeBoss;
  engine::Ref<engine::Transform> pos_inspect_leader, pos_inspect_wise, pos_inspect_goofy;
  engine::Ref<engine::Transform> pos_beforeDig_leader, pos_beforeDig_wise, pos_beforeDig_goofy;
  engine::Ref<Bobolulu::Event::EventTrigger> trigger_lake, trigger_robot;
  engine::Ref<CamBounds> camBounds_giantRobot;
  engine::Ref<engine::Transform> transform_robotLookTarget;
  engine::Ref<BopDug_Manager> bopDug;
  engine::Ref<Event_Lake_AfterEnd> event_afterEnd;
  engine::Ref<engine::Object> object_trophy;
  engine::Ref<WorldBounds> spawnBounds;
  engine::Ref<engine::Transform> pos_nearCabin_leader, pos_nearCabin_wise, pos_nearCabin_clumsy;
  engine::Ref<House> house_cabin;

  bool hasBeenSetup = false;
  float camTransitionDuration = 1;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _Arrival();
  engine::Sequence _Welcome();
  engine::Sequence _ToTheShore();
  engine::Sequence _TheRobot();
  engine::Sequence _RobotInView();
  engine::Sequence _TheWormInTheCone();
  engine::Sequence _TheDig();
  engine::Sequence _BackFromTheDig();
  void ArrangeForTheMine();

  void SetupAtTheLookout();
  engine::Sequence _SetupBeforeTheDig();
  /// Their lines for the way to the lookout, to be said only when spoken to if `canTalk`.
  void OfferArrivalReminders(bool canTalk);
  void StartFollowing(const std::vector<engine::Ref<NPC>>& followers);
  engine::Sequence _WhenTheGroupIsReady();
  engine::Sequence _SwayRobotView(float from, float to);
  std::vector<engine::Ref<NPC>> Villagers() const;

  std::shared_ptr<FollowersManager::FollowersGroup> group;
  float i = 0;
};
