#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "progress/dialogue/dialogueSegment.h"

class Bobo;
class CamBounds;
class HelpFly;
class House;
class KickModule;
class MountainVillage_BridgeSpider;
class PhysicLine;
class RbFollowPath;
class SaveBool;
class SFX_Object;
class SimpleAudioSource;
class Villager;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The arrival in the village: Bobo is taken for a beast, caged, and let out on his promise to mend the bridge.
/// Whatever the story index, it ends by opening the village and starting the painter's event.
class Event_MountainVillage_Beast : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_MountainVillage_Beast>& type);

  void SetVillagerDialoguesBefBridge();
  void SetVillagerDialoguesAfterBridge() { SetVillagerDialoguesBefBridge(); }
  void Setup_HasToRepairBridge();

  engine::Ref<Bobo> bobo;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_OnBridge, Trigger_InField, Trigger_Detected, Trigger_DoneBridge;
  engine::Ref<PhysicLine> FirstBridge;

  engine::Ref<Villager> FirstNPC, SecondNPC;
  engine::Ref<engine::Transform> NearField_Pos1, InTheField_Pos, Away_Pos, ChillPos1, ChillPos2, LookObj;
  engine::Ref<CamBounds> CamBounds_Field, CamBounds_Cage, bridgeCamBounds;
  engine::Ref<RbFollowPath> rbFollow_KickJump;  ///< Carries the first villager when he is kicked at Bobo.

  engine::Ref<engine::Transform> Cage_TpPoint, Cage_TrapL, Cage_TrapR;
  engine::Ref<KickModule> cageKickModule;
  engine::Ref<engine::Collider> cageCollider;
  engine::AssetPtr<SaveBool> hasBeenCaptured_saveBool;
  engine::Ref<engine::Object> VillagerTower_Wrapper;
  std::vector<engine::Ref<Villager>> VillagersInTower;  ///< Five speak; the fifth must be able to kick the cage.

  engine::Ref<engine::Object> NormalVillagersWrapper, CoinsWrapper, baskickPoster;
  std::vector<engine::Ref<Villager>> OutsideVillagers;
  std::vector<engine::Ref<House>> Houses;

  engine::Ref<MountainVillage_BridgeSpider> BridgeAndSpider;
  engine::Ref<HelpFly> helpFlyBridge;
  engine::Ref<Villager> Villager_SurpriseAfterBridge, Villager_IreneAfterBridge;
  engine::Ref<engine::Transform> DoneBridge_Pos, FarAwaypos;

  engine::Ref<EventScript> painterEvent;
  engine::Ref<SimpleAudioSource> Music_Panic, Music_Cage;
  engine::AssetPtr<SFX_Object> SFX_CageKicked, SFX_ConstructCage;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheBeast();
  engine::Sequence _HideInTheField();
  engine::Sequence _Eavesdrop();
  engine::Sequence _SneakersLeave();
  engine::Sequence _Spotted();
  engine::Sequence _VillagerAsCannonball();
  engine::Sequence _BuildTheCage();
  engine::Sequence _Trial();
  engine::Sequence _AskUntilHeAgrees();
  engine::Sequence _OpenTheCage();
  engine::Sequence _BackToEverydayLife();
  engine::Sequence _MendTheBridge();
  engine::Sequence _Greeting();

  void CloseTheVillage();
  void OpenTheVillage();
  engine::Sequence _TowerSays(int villager, dialogueSegment line);
  /// The same, after a start, or once the fright has left the villager's face.
  engine::Sequence _TowerBlurts(int villager, dialogueSegment line);
  engine::Sequence _TowerCalmlySays(int villager, dialogueSegment line);
  engine::WaitUntil OffScreen(engine::Ref<Villager> villager) const;

  std::array<float, 2> closedTrapAngles_{};
};
