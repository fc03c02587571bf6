#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

class Bobo;
class CamBounds;
class LoopingAudioSource;
class SFX_Object;
class Villager;
class VisibilityDetector;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The mayor talks Eli into the sunshine robot's claw, rains money on the village and flies off with her.
class Event_MountainVillage_SunshineRobot : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_MountainVillage_SunshineRobot>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> Villager_Eli, Villager2, Villager3, Mayor;
  engine::Ref<Villager> Claw_Eli;    ///< Her double inside the closed claw.
  engine::Ref<Villager> InTown_Eli;  ///< And the one who lives in the village until then.
  engine::Ref<engine::Object> FullWrapper;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_NearVillagers;
  engine::Ref<engine::Transform> Pos_FarAway;
  engine::Ref<CamBounds> CamBounds_Villagers, CamBounds_Robot;
  engine::Ref<engine::Object> Claw_OpenWrapper, Claw_CloseWrapper;
  engine::Ref<engine::Transform> ClawTransfrom, Pos_ClawUp, Pos_ClawDown, Pos_ClawMiddle;
  engine::Ref<engine::Body> rbRobot;
  engine::Ref<engine::ParticleSystem> particles_money;
  engine::Ref<VisibilityDetector> vd_money;
  engine::Ref<engine::Object> Wrapper_BigMoney;
  engine::Ref<LoopingAudioSource> las_helix;
  engine::AssetPtr<SFX_Object> SFX_MoneyRain, SFX_Clang;
  engine::Ref<EventScript> Event_BeforeBoss;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _Gather();
  engine::Sequence _SalesPitch();
  engine::Sequence _EliAgrees();
  engine::Sequence _TheClaw();
  engine::Sequence _MoneyRain();
  engine::Sequence _FlyOff();
  engine::Sequence _TheOthersLeave();

  engine::Sequence _MoveClaw(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to);
  void FrameTheRobot();
  void FrameTheVillagers();
};
