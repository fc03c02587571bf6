#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Animator;
class Body;
class Collider;
class ParticleSystem;
}  // namespace engine
namespace Bobolulu::Event {
class EventTrigger;
}

class AutoJuicer;
class Bobo;
class CamBounds;
class Event_HQ_Warehouse;
class HQ_Elevator;
class HQ_HybridCage;
class HQ_Laser;
class MayorRobot;
class NPC;
class PhysicLine;
class RumbleAsset;
class SFX_Object;
class Villager;
class Worm;

/// The laboratory. Crouched behind the crates, Bobo overhears the mayor; further on, his friends hang in cages from
/// ropes until he switches the cage laser on. Then a creature climbs out of its capsule, the worm has a great idea in
/// front of the formulas, and the laboratory's elevator opens the way to the warehouse.
class Event_HQ_Escape3 : public Bobolulu::Event::EventScript {
 public:
  using Trigger = engine::Ref<Bobolulu::Event::EventTrigger>;
  using Place = engine::Ref<engine::Transform>;

  static void Describe(engine::Type<Event_HQ_Escape3>& type);

  // The cast.
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> mayor;
  engine::Ref<MayorRobot> robot_L, robot_R;
  engine::Ref<Villager> villager_eli, villager_forest;  ///< In the cages.
  engine::Ref<MayorRobot> hybrid;
  engine::Ref<Worm> worm;

  Trigger trigger_mayorTalk, trigger_cageHelp, trigger_beforeElevator;

  // The cages.
  engine::Ref<HQ_Laser> cageLaser;
  engine::Ref<PhysicLine> line1, line2;
  engine::Ref<engine::Body> cage1, cage2;
  engine::Ref<engine::Collider> collider_cageDestroy;  ///< What a falling cage breaks on.
  engine::Ref<engine::ParticleSystem> particles_cageSmoke, particles_cageDebris;
  engine::AssetPtr<RumbleAsset> rumble_OnCageBreak;
  engine::AssetPtr<SFX_Object> SFX_CageBreak;

  // The capsule.
  engine::Ref<HQ_HybridCage> hybridCapsule;
  engine::Ref<engine::Collider> hybridCapsule_collider;
  engine::Ref<AutoJuicer> autoJuicer_capsule;
  engine::AssetPtr<SFX_Object> SFX_Hybrid;

  Place pos_mayorTalk, pos_away, pos_nextCage, pos_hybridTalk, pos_worm, pos_eliTalk, pos_forestVilTalk;

  // The formulas.
  engine::Ref<engine::Animator> animator_mathFormulas;
  engine::Ref<CamBounds> camBounds_mathFormulas;
  engine::AssetPtr<SFX_Object> SFX_DaVinciWorm;

  std::vector<engine::Ref<engine::Body>> aerialBucket_rbs;  ///< Held still while the mayor leaves.
  engine::Ref<HQ_Elevator> hq_elevator;
  engine::Ref<Event_HQ_Warehouse> event_warehouse;
  /// Set when the scene starts in the laboratory's first block, or once a block has been set up.
  bool hasBeenSetup = false;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  // Before the laboratory.
  void SetupTheMayor();
  engine::Sequence _TheMayorsTalk();
  engine::Sequence _TheMayorLeaves();
  engine::Sequence _TheWormAtTheCages();
  void DisableTheMayor();
  // The cages.
  void SetupTheCages();
  engine::Sequence _UntilTheLaserIsOn();
  engine::Sequence _TurnedBackFromTheElevator();
  engine::Sequence _TheCagesBreak();
  engine::Sequence _TheFriendsWalkOut();
  engine::Sequence _TheHybrid();
  engine::Sequence _TheWormsIdea();
  engine::Sequence _TheFormulasShot();
  engine::Sequence _TheLongTalk();
  void IdleLinesAfterTheCages();
  void ShowTheFreedLaboratory();

  // The small steps.
  std::vector<engine::Ref<NPC>> Friends() const;
  void CagesInView(bool inView);
  void WormAtItsPost();
  void SurpriseHop(NPC& character);

  struct Shot {
    engine::Vec3 rig{0};
    float size = 0;
  };
  Shot savedShot;
  bool formulasSoundPlayed = false;
  float elapsed = 0;
};
