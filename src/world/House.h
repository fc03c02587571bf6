#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

class CamBounds;
class Door;
class Inventory_Object;
class NPC;

/// A building that can be entered. The save keeps the id of the one that the player is in.
class House : public engine::Component {
 public:
  static void Describe(engine::Type<House>& type);

  void OnEnter(NPC* npc);
  void OnExit(NPC* npc);
  /// These two work on the outer door, if there is one.
  void Lock(std::optional<dialogueSegment> LockedDialogue = {}, engine::AssetPtr<Inventory_Object> Key = nullptr);
  void Unlock();

  int UniqueID = -1;  ///< Above 0, and no other house's in the scene.
  engine::Ref<Door> ExtDoor, IntDoor;
  engine::Ref<CamBounds> camBounds;
  engine::Signal<> OnEnterEvents, OnExitEvents;
  bool WithMusicCutoff = false;  ///< The music is muffled inside.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
};
