#pragma once

#include "events/SideEvent.h"

class MountainVillage_BasketManager;
class NPC;
class Villager;
class dialogueModule;

/// The villager who offers a match of baskick. The first win ever puts a trophy on display.
class Event_MountainVillage_Basket : public SideEvent {
 public:
  static void Describe(engine::Type<Event_MountainVillage_Basket>& type);
  void OnGameEnd(bool hasWon);

  engine::Ref<Villager> villager;
  engine::Ref<MountainVillage_BasketManager> basketManager;
  engine::Ref<dialogueModule> posterDm;
  engine::Ref<engine::Object> object_trophy;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _DialDemo(engine::Ref<NPC> listener);

  bool wonAtLeastOnce = false;  ///< Before this visit.
};
