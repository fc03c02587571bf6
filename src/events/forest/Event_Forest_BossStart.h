#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class Bobo;
class KickModule;
class MayorRobot;
class MayorRobot_NoLegs;
class NPC;
class SceneSO;
class Villager;
class WorldBounds;

/// The giant sawing robot's clearing: closed until the robot comes back, a kick away from its fight while it saws,
/// cut trunks after it, and the forest's last arrangement after the end of the story.
class Event_Forest_BossStart : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Forest_BossStart>& type);

  void OnRobotKicked(NPC* /*kicker*/, engine::Vec2 /*point*/, engine::Vec2 /*direction*/) { robotHasBeenKicked = true; }

  engine::Ref<Bobo> bobo;
  engine::Ref<MayorRobot_NoLegs> Robot;
  engine::Ref<KickModule> km;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> Particles_Saw;
  engine::Ref<engine::Object> Wrapper_GiantRobot;
  engine::AssetPtr<SceneSO> Scene_RobotBoss;
  engine::Ref<engine::Object> Wrapper_Trunks, TrafficCones, InsectWrapper, InsectTrunkWrapper;
  engine::Ref<Villager> NPC_InstructionsVillager;

  engine::Ref<engine::Object> go_wrapperEnd;
  std::vector<engine::Ref<engine::Object>> go_toEnable, go_toDisable;
  std::vector<engine::Ref<Villager>> villager_toDisable;
  engine::Ref<Villager> villager_toTeleport;
  engine::Ref<engine::Transform> pos_villagerToTp;
  engine::Ref<WorldBounds> worldBounds_villagerToTo;
  engine::Ref<MayorRobot> robotBouncer;
  engine::Ref<engine::Transform> pos_bouncer;
  engine::Ref<WorldBounds> worldBounds_bouncer;
  engine::Ref<Villager> villager_fromClub;
  engine::Ref<engine::Transform> pos_villagerFromClub_newPos;
  engine::Ref<WorldBounds> worldBounds_villagerFromClub;

  bool robotHasBeenKicked = false;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheRobotWaits();
  void TheClearedForest();
  void TheFinalWorld();
};
