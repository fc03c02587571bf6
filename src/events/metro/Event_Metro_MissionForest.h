#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

class Bobo;
class CamBounds;
class Event_Metro_MissionMountain;
class MiniFrog;
class SceneSO;
class Villager;
class WorldBounds;

/// The base while Bobo is off to the forest boss: the leader's briefing at the whiteboard, the beds after a lost
/// fight, and after a won one the party at which a valley villager joins, which turns the base to the mountain.
class Event_Metro_MissionForest : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Metro_MissionForest>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley;
  engine::Ref<engine::Transform> Position_Whiteboard, Position_Workshop, Position_Computers;
  engine::Ref<WorldBounds> Bounds_Workshop, Bounds_Computers;
  engine::AssetPtr<SceneSO> Scene_ForestBoss;
  engine::Ref<engine::Transform> Pos_NearBed, Pos_BossRespawn;
  engine::Ref<CamBounds> camBounds_Beds;
  engine::Ref<engine::MeshRenderer> Sprite_ForestBossInstructions, Sprite_MountainBossInstructions;
  engine::Ref<engine::Object> Wrapper_WorkshopForestBoss, Wrapper_WorkshopMountainBoss;
  engine::Ref<MiniFrog> MiniFrog;
  engine::AssetPtr<SceneSO> scene_forest;
  engine::Ref<CamBounds> camBounds_Celebration, camBounds_Celebration2;
  engine::Ref<engine::Transform> Pos_CelebrationLeader, Pos_CelebrationWise, Pos_CelebrationBobo, Pos_CelebrationGoofy,
      Pos_CelebrationGoofyTeleport;
  engine::Ref<engine::Transform> Pos_MountainVillager, Pos_MountainVillagerCompRoom;
  engine::Ref<Event_Metro_MissionMountain> script_MissionMountain;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheBriefing();
  engine::Sequence _BackFromALostFight();
  engine::Sequence _TheParty();
  void PlaceForTheParty();
  engine::Sequence _TheNewcomer();
  engine::Sequence _TheSquabble();
  engine::Sequence _TheDance();
  void PlaceForTheMountain();
  void SendToTheWorkshop(Villager& who);
  void SendToTheComputers(Villager& who);
  /// Everyone at the party but `except` looks at `target`.
  void EveryoneLooksAt(engine::Ref<Villager> target, engine::Ref<Villager> except = nullptr);
  void HandOver(bool missionPlaced);
};
