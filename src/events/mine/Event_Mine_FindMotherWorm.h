#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "npcs/FollowersManager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/sound/SoundSystem.h"

namespace engine {
class Collider;
class LineRenderer;
class ParticleSystem;
}  // namespace engine
namespace Bobolulu::Rumble {
class RumbleInstance;
}
namespace Bobolulu::Event {
class EventTrigger;
}

class BaseButton;
class Bobo;
class CamBounds;
class Mine_Blocker;
class Mine_ExplosiveBarrel;
class Mine_RockFall;
class NPC;
class RbFollowPath;
class RumbleAsset;
class SFX_Object;
class SingleUseButton;
class SpecialPlatform;
class Villager;
class WorldBounds;
class Worm;
class Worm_Ernie;

/// The mine, from the cabin's lift to the way out: the party of three follows Bobo past the rock fall and down the rope
/// lift to worm town, wakes the mother worm, brings her Ernie back up his lift and learns how to cross the lake.
class Event_Mine_FindMotherWorm : public Bobolulu::Event::EventScript {
 public:
  using Trigger = engine::Ref<Bobolulu::Event::EventTrigger>;
  using Place = engine::Ref<engine::Transform>;

  static void Describe(engine::Type<Event_Mine_FindMotherWorm>& type);

  /// The ropes' lower ends follow the lift's pins. The arguments are those of the lift's signal.
  void UpdateElevator(float t, bool goingForward);
  void UpdateErnieElevator(float t, bool goingForward);
  /// Hangs the ropes from their fixed ends, for a lift that the scene did not leave where its ropes were drawn.
  void SetupLinerenderers();
  /// The lift's button, for a player on his own.
  void RideDownAlone(bool instant);

  // The cast.
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> npc_leader, npc_wise, npc_clumsy;
  engine::Ref<Worm> worm_entrance, worm_destroyedTown, worm_elevator, worm_elevatorEnd, worm_mother, worm_onMother;
  std::vector<engine::Ref<Worm>> randomWorms;
  engine::Ref<Worm> talkingWorm1, talkingWorm2, talkingWorm3, worm_inflatable;
  engine::Ref<engine::Object> inflatableWorm_leash;
  engine::Ref<Worm_Ernie> ernie, ernie_afterQuest;
  engine::Ref<Villager> villager_afterEnd;

  // Places.
  Place pos_start_leader, pos_start_wise, pos_start_clumsy, pos_beforeFirstBlocker, pos_beforeElevator, pos_onElevator,
      pos_elevatorEnd_leader, pos_elevatorEnd_wise, pos_elevatorEnd_clumsy, pos_elevatorEnd_bobo,
      pos_beforeDetonator_common1, pos_beforeDetonator_common2, pos_beforeDetonator_leader, pos_beforeDetonator_wise,
      pos_beforeDetonator_clumsy, pos_beforeBarrel, pos_beforeBarrelBlocker, pos_beforeLastPuzzle, pos_beforeMotherFall,
      pos_inFrontOfMother_bobo, pos_inFrontOfMother_leader, pos_inFrontOfMother_wise, pos_inFrontOfMother_clumsy,
      pos_safeBeforeMother_Leader, pos_safeBeforeMother_Wise, pos_safeBeforeMother_Clumsy, pos_ernieInFrontOfMother,
      pos_nextToErnie, pos_afterErnie_leader, pos_afterErnie_wise, pos_afterErnie_clumsy;

  // Zones.
  Trigger trigger_startBlocker, trigger_afterFirstBlocker, trigger_followAfterFirstBlocker, trigger_beforeElevator,
      trigger_destroyedTown, trigger_onElevator, trigger_beforeDetonator1, trigger_beforeBarrelBlocker,
      trigger_afterBarrelBlocker, trigger_beforeLastPuzzle, trigger_inWormTown, trigger_ernie1, trigger_ernie2,
      trigger_ernieEnd, trigger_afterErnie;

  // Props and effects.
  engine::Ref<Mine_RockFall> rockFall;
  engine::Ref<Mine_Blocker> firstBlocker;
  engine::Ref<Mine_ExplosiveBarrel> barrel_beforeElevator;
  engine::Ref<SingleUseButton> elevatorButton;
  engine::Ref<CamBounds> camBounds_barrelRoom;
  engine::Ref<RbFollowPath> elevator;
  engine::Ref<engine::Collider> elevator_safeCollider1, elevator_safeCollider2;
  engine::Ref<engine::LineRenderer> lr_elevatorL, lr_elevatorR;
  Place elevator_pinUp_L, elevator_pinUp_R, elevator_pinDown_L, elevator_pinDown_R;
  Place ernieElevator_lineUP, ernieElevator_lineDown;
  engine::Ref<engine::LineRenderer> ernieElevator_lr;
  engine::Ref<RbFollowPath> followPath_ernieElevator;
  engine::Ref<SingleUseButton> button_ernieElevator;
  engine::Ref<Mine_Blocker> blocker_ernieElevator;
  engine::Ref<Mine_ExplosiveBarrel> barrel_missingDetonator;
  engine::Ref<BaseButton> button_blocker, button_lastPuzzle;
  engine::Ref<SpecialPlatform> specialPlatform_lastPuzzle;
  engine::Ref<engine::ParticleSystem> roofParticles;
  engine::Ref<WorldBounds> wanderBounds_leader, wanderBounds_wise, wanderBounds_clumsy;
  engine::Ref<engine::Object> go_barrierAfterErnie, wrapper_water, object_trophyErnie;
  engine::AssetPtr<SFX_Object> SFX_Rumble, SFX_MotherWormEmerge;
  engine::AssetPtr<RumbleAsset> rumble_mineRockFall, rumble_motherEmerge;

 private:
  using Group = std::vector<engine::Ref<NPC>>;

  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  engine::Sequence EventsCoroutine() override;

  // The way down.
  void CommonSetup();
  engine::Sequence _TheEntranceWorm();
  engine::Sequence _TheRockFall();
  engine::Sequence _TheFirstGate();
  engine::Sequence _TheDestroyedTown();
  engine::Sequence _TheRopeLift();
  engine::Sequence _TheRide();
  engine::Sequence _TheLiftsFoot();
  // To worm town.
  void SetupAtTheLiftsFoot();
  engine::Sequence _TheDetonatorRoom();
  engine::Sequence _TheBarrelGate();
  engine::Sequence _TheLastPuzzle();
  engine::Sequence _InFrontOfTheMother();
  engine::Sequence _TheMotherRises();
  engine::Sequence _TheTalkWithTheMother();
  // Ernie.
  void SetupAfterTheMother(bool loaded);
  engine::Sequence _ErniesRequest();
  engine::Sequence _ErniesLift();
  engine::Sequence _TheFarewell();
  void AfterTheMine(bool loaded);
  void AfterTheEnd();

  // The small steps.
  Group Three() const;
  Group Four() const;
  bool InWormTown() const;
  engine::WaitUntil UnlessInWormTown(engine::Callback<bool()> condition) const;
  void Follow(engine::Ref<NPC> leader, const Group& followers);
  /// The villager furthest right leads the others, and walks to `to`.
  void RightmostLeads(const Group& order, Place to);
  void EndGroup();
  void IdleLines(const dialogueSegment& leader, const dialogueSegment& wise, const dialogueSegment& clumsy);
  void AllLookAt(engine::Ref<NPC> target, const Group& who);
  void AllFace(engine::Ref<NPC> target, const Group& who);
  engine::Sequence _VillagerToMother(engine::Ref<Villager> talker, dialogueSegment line);
  void ShowWaitingErnie();
  void RemoveQuestErnie();
  void WormTownReminders();
  void TeleportToAfterErnie();
  void SurpriseHop(NPC& character, float expressionSeconds);

  bool hasBeenSetup = false;
  std::shared_ptr<FollowersManager::FollowersGroup> followGroup;
  SoundSystem::Player SP_RumbleRocks;
  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> RI_rocksFall;
  float i = 0;
};
