/*
 * Declares the quest event, its scene references and the per-chick record that its coroutines
 * share. The private sequences are steps of EventsCoroutine, except _FindBird, which runs when the
 * player talks to a hidden chick.
 */
#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "events/SideEvent.h"
#include "progress/dialogue/dialogueSegment.h"

class Bird;
class BirdEgg;
class Inventory_Object;
class RumbleAsset;
class SFX_Object;

/// The player kicks two eggs open, and has to talk both chicks into going home to their enormous mother.
class Event_MountainVillage_GiantBird : public QuestEvent {
 public:
  static void Describe(engine::Type<Event_MountainVillage_GiantBird>& type);

  engine::Ref<Bird> Mom, LilBird1, LilBird2;
  engine::Ref<BirdEgg> Egg1, Egg2;
  engine::Ref<engine::Transform> Hide_FirstPos, Hide_SecondPos;
  engine::Ref<engine::Transform> Position_MomFlyStart, Position_MomNormalPos;
  engine::Ref<engine::Transform> Position_LilFound1, Position_LilFound2;
  engine::AssetPtr<Inventory_Object> Watermelon;
  engine::AssetPtr<SFX_Object> SFX_Rumble;
  engine::AssetPtr<RumbleAsset> Rumble_OnMotherComes;

 private:
  struct Chick {
    engine::Ref<Bird> bird;
    engine::Ref<BirdEgg> egg;
    engine::Ref<engine::Transform> hidingPlace, home;
    // Direction given to FlyAway on hatching, -1 or 1; the later flight home uses -1 for both
    // chicks.
    int fleesTo = 0;
    dialogueSegment line;
    const char* foundKey = nullptr;
    // Loaded through foundKey at the start and set again by _FindBird.
    bool found = false;
  };

  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _Hatching();
  engine::Sequence _MotherArrives();
  engine::Sequence _Swoop();
  engine::Sequence _Search();
  engine::Sequence _Reunion();
  engine::Sequence _FindBird(size_t index);
  void RestoreNest();
  void Hide(size_t index);
  void BringHome(const Chick& chick);

  // Filled at the start of EventsCoroutine. Handlers refer to a chick by its index, so the order
  // must not change afterwards.
  std::array<Chick, 2> chicks_;
};
