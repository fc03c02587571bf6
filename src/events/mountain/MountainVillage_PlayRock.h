#pragma once

#include "engine/content/Asset.h"
#include "events/SideEvent.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class ParticleSystem;
}  // namespace engine
class ActionModule;
class BreakableRock;
class Inventory_Object;
class RumbleAsset;
class SFX_Object;
class SpecialPlatform;
class TalkingRock;

/// A rock wakes up when the player breaks its table, and hides three times to be found with a kick.
class MountainVillage_PlayRock : public QuestEvent {
 public:
  static void Describe(engine::Type<MountainVillage_PlayRock>& type);

  engine::Ref<BreakableRock> breakRock;  ///< In front of the door.
  engine::Ref<ActionModule> door;
  engine::Ref<TalkingRock> talkingRock;
  engine::Ref<SpecialPlatform> tablePlatform;
  engine::Ref<engine::Object> GoodTable, BrokenTable;
  engine::Ref<engine::ParticleSystem> tableParticles;
  engine::Ref<engine::Transform> HidePosition1, HidePosition2, HidePosition3;
  engine::AssetPtr<Inventory_Object> Apple;
  engine::AssetPtr<SFX_Object> sfx_tableBreak, SFX_RockDisappear;
  engine::AssetPtr<RumbleAsset> rumble_OnTableDestroyed;
  engine::Ref<engine::Object> object_trophy;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _BreakIn();
  engine::Sequence _MeetTheRock();
  engine::Sequence _HideAndSeek(engine::Ref<engine::Transform> place, dialogueSegment foundLine);
  void HasBeenKicked() { hasBeenKicked = true; }
  void ShowBrokenTable();
  void Puff() const;
  void PlayVanishSound() const;

  bool hasBeenKicked = false;
  bool playerIsNear = false;  ///< It goes into hiding before the player's eyes, not at a load.
};
