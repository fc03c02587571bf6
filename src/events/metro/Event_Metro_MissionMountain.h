#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "services/sound/SoundSystem.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

class Bobo;
class CamBounds;
class Event_Metro_ElectricPuzzle;
class HatSO;
class Metro_ChampagneBottle;
class Metro_RedAlertLights;
class MiniFrog;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class Villager;
class Worm;
class WorldBounds;
class NPC;
class dialogueModule;
namespace Bobolulu::Event {
class EventTrigger;
}
namespace Bobolulu::Rumble {
class RumbleInstance;
}

/// The base from the mountain mission to the power cut: the wise one's water hat, the wait while Bobo is up the
/// mountain, the beds after a lost chase, and the party after the win, which ends in the dark with a worm.
class Event_Metro_MissionMountain : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Metro_MissionMountain>& type);

  engine::Ref<Villager> NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley;
  engine::Ref<Bobo> bobo;
  engine::Ref<Worm> worm;
  /// Whether the crew already stands where this event wants it; the forest mission sets it when it starts this one.
  bool hasBeenSetup = false;

  engine::Ref<engine::Transform> Position_Whiteboard, Pos_Workshop, Position_Computers, Pos_MountainVillagerCompRoom;
  engine::Ref<WorldBounds> Bounds_Computers, Bounds_Workshop;
  engine::Ref<engine::MeshRenderer> Sprite_MountainBossInstructions;
  engine::Ref<engine::Object> Wrapper_WorkshopMountainBoss;

  engine::Ref<engine::Transform> Pos_NearBed, Pos_BossRespawn;
  engine::Ref<CamBounds> camBounds_Beds;

  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_GiveHat;
  engine::Ref<engine::Transform> Pos_GiveHatTP, Pos_GiveHatNextToBobo;
  engine::AssetPtr<HatSO> Hat_Water;

  engine::Ref<engine::Transform> Pos_CelebLeader, Pos_CelebWise, Pos_CelebGoofy, Pos_CelebMountain, Pos_CelebBobo;
  engine::Ref<CamBounds> CamBounds_Celeb;
  engine::Ref<engine::Object> Stools_Normal, Stools_Celebration;
  engine::Ref<Metro_ChampagneBottle> champBottle;
  engine::Ref<Metro_RedAlertLights> redAlertLights;
  engine::Ref<dialogueModule> dm_alert;                       ///< The base's loudspeaker.
  engine::Ref<engine::Object> Wrapper_Cache, Wrapper_Debris;  ///< The base before and after the power cut.

  engine::Ref<engine::Transform> Pos_PreWorkshop, Pos_Workshop3, Pos_ElectricDoor, camTarget_Door;
  engine::AssetPtr<SFX_Object> SFX_Alarm, SFX_Rumble, SFX_OnLightsOut;
  engine::AssetPtr<RumbleAsset> rumble_alarm;

  engine::Ref<MiniFrog> frog;
  engine::AssetPtr<SceneSO> scene_mountain, scene_mountainBoss;
  engine::Ref<Event_Metro_ElectricPuzzle> script_electricPuzzle;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheWaterHat();
  engine::Sequence _WhileOnTheMountain();
  engine::Sequence _BackFromALostChase();
  engine::Sequence _TheParty();
  engine::Sequence _TheBottle();
  engine::Sequence _RedAlert();
  engine::Sequence _LightsOut();
  engine::Sequence _TheWorm();
  engine::Sequence _WhatNow();
  engine::Sequence _ToTheElectricRoom();
  void PlaceForTheMission();
  void SendGoofyToTheComputers();
  void PlaceForTheParty();
  /// Everyone of the party but `except` looks at `target`.
  void EveryoneLooksAt(engine::Ref<NPC> target, engine::Ref<NPC> except = nullptr);
  void StopTheAlarm();

  SoundSystem::Player alarm, rumble;
  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> vibration;
};
