#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Collider;
}
namespace Bobolulu::Event {
class EventTrigger;
}

class Bobo;
class MayorRobot;
class NPC;
class SFX_Object;
class Villager;
class Worm;

/// The warehouse below the laboratory. The rebels wait by a crate that bursts open on the worm, two robots come to
/// see, and Bobo is walked to the elevator that leads out. After that the worm won't let him go back.
class Event_HQ_Warehouse : public Bobolulu::Event::EventScript {
 public:
  using Place = engine::Ref<engine::Transform>;

  static void Describe(engine::Type<Event_HQ_Warehouse>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> rebel_pink, rebel_orange, rebel_green;
  engine::Ref<Worm> worm;
  engine::Ref<MayorRobot> robot, robot2;

  Place pos_robot_firstDial, pos_robot_attack, pos_wormAfterRobot, pos_boboWithWorm, pos_boboReadyElevator,
      lookTarget_orangeLook;

  // The crate.
  engine::Ref<engine::Transform> crate_frontPanel, crate_sidePanel_L, crate_sidePanel_R, crate_toShake;
  engine::Ref<engine::Collider> crate_collider;

  engine::Ref<Bobolulu::Event::EventTrigger> trigger_beforeBox;
  engine::AssetPtr<SFX_Object> SFX_BoxOpen, SFX_ElevatorDing;
  bool hasBeenSetup = false;  ///< Set once the warehouse has been arranged, live or on a load.

  /// The left edge of the elevator's side: a player at or left of it is turned back.
  static constexpr float guardReach = 4;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheCrate();
  engine::Sequence _TheCrateShakes();
  engine::Sequence _TheCrateFallsOpen();
  engine::Sequence _TheRebelsTalk();
  engine::Sequence _TheRobotsArrive();
  engine::Sequence _ToTheElevator();
  void SetupTheGuard();
  engine::Sequence _TheGuard();
  engine::Sequence _TurnedBack();

  // The small steps.
  std::vector<engine::Ref<NPC>> Rebels() const;
  void OpenTheCrate(float amount);
  void RebelsDance();

  float shakeEnd = 0;
  float elapsed = 0;
};
