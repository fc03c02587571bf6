#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

class Bobo;
class CamBounds;
class KickableDoor;
class MayorRobot_NoLegs;
class MountainVillage_GiantRobot;
class SceneSO;
class Villager;
class WeatherManager;

/// The village on Bobo's return: the storm in which the giant robot waits for a kick, the sun after the chase, and
/// the repairs after the finale.
class Event_MountainVillage_Boss : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_MountainVillage_Boss>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> villager;  ///< Only out in the storm.
  engine::Ref<Villager> villagerInBunker, villager_library;
  engine::Ref<MayorRobot_NoLegs> miniRobot;
  engine::Ref<MountainVillage_GiantRobot> giantRobot;
  engine::Ref<engine::Transform> lookTarget_giantRobot;
  engine::Ref<CamBounds> camBounds_beforeBoss;
  engine::AssetPtr<SceneSO> Scene_Boss;

  engine::Ref<WeatherManager> weatherManager;
  std::vector<engine::Ref<engine::Object>> UmbrellaHats;
  engine::Ref<engine::Object> Flowers_Closed, Flowers_Open;

  engine::Ref<engine::MeshRenderer> meshRenderer_beam, meshFilter_destroyedHouse;
  engine::AssetPtr<engine::Mesh> mesh_destroyedHouse;
  engine::Ref<engine::Collider> houseCollider_normal, houseCollider_Destroyed;
  engine::Ref<engine::Object> wrapper_repairRobots;
  std::vector<engine::Ref<engine::Object>> toDeactivate;
  engine::Ref<KickableDoor> door_intro;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _Storm();
  void OpenTheFlowers();
  void ShowRepairs();
};
