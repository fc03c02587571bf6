#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "services/sound/SoundSystem.h"

class Bobo;
class BuyableObject;
class Door;
class Forest_RobotCheckRay;
class HatSO;
class House;
class Inventory_Object;
class MayorRobot;
class NPC;
class SceneSO;
class SFX_Object;
class Villager;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The club: a bouncer who lets in only a still visitor in sunglasses, the resistance inside, the robot king's
/// challenge, and the metro card once the king has danced himself to pieces.
class Event_Forest_Disco : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Forest_Disco>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<MayorRobot> Robot_Entrance;
  engine::Ref<Forest_RobotCheckRay> RobotCheckRay;
  engine::Ref<engine::Transform> Pos_BouncerIniPos, Pos_BouncerDonePos_L, Pos_BouncerDonePos_R;
  engine::Ref<Door> Door_Disco;
  engine::Ref<House> house_disco;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_InsideClub, Trigger_AfterRobot;
  engine::Ref<engine::Transform> Pos_BoboInClub, Pos_VillagerAfterRobot, Pos_DiscoFarAway;
  engine::Ref<BuyableObject> Buyable_Sunglasses, Buyable_XrayGlasses;
  engine::AssetPtr<HatSO> Hat_Sunglasses, Hat_XrayGlasses;
  engine::Ref<Villager> VillagerResistance1, VillagerResistance2, VillagerResistance3;
  engine::Ref<MayorRobot> Robot_Dancing, Robot_Broken;
  engine::Ref<Villager> DancingVillager_ToRemove;
  engine::AssetPtr<SceneSO> Scene_DanceBattle;
  engine::AssetPtr<Inventory_Object> Object_MagneticCard;
  engine::AssetPtr<SFX_Object> SFX_Scan, SFX_ScanSuccess, SFX_ScanFail;
  bool bouncerIsDone = false;  ///< A scan has let the visitor in; not saved.

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _DoorBlock();
  engine::Sequence _ClubTalk();
  void ChallengeBlock();
  engine::Sequence _AfterTheBattle();
  void Closing();

  engine::Sequence _BouncerDialogue(NPC* listener);
  engine::Sequence _Scan(NPC* listener);
  engine::Sequence _Verdict();
  /// The visitor moved this frame, by the first player's controls.
  static bool VisitorMoved();
  void OpenRayTowards(const NPC& listener);
  engine::Sequence _DancerDialogue(NPC* listener);

  engine::Ref<engine::Transform> BouncerSidePoint() const;
  void BouncerStepsAside();
  void KingIsBroken();
  void StopMusicIfInside();

  bool hasBeenSetup = false;
  SoundSystem::Player SP_Scan;
};
