#pragma once

#include "engine/content/Asset.h"
#include "events/SideEvent.h"

class HatSO;
class Inventory_Object;
class Villager;

/// The wizard wants a tooth, and pays for it with a pair of arms. He notices one when the village next loads.
class Event_MountainVillage_Wizard : public QuestEvent {
 public:
  static void Describe(engine::Type<Event_MountainVillage_Wizard>& type);

  engine::Ref<Villager> wizard;
  engine::AssetPtr<Inventory_Object> obj_tooth;
  engine::AssetPtr<HatSO> hat_arms;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  bool HasFoundTooth();
  engine::Sequence _customDial_GiveTooth();
  engine::Sequence _Conjure();
  engine::Sequence _Reward();

  bool wizard_isDone = false;
};
