#pragma once

#include "engine/content/Asset.h"
#include "events/SideEvent.h"

namespace engine {
class Body;
}  // namespace engine
class Flower_ToWater;
class RumbleAsset;
class SFX_Object;
class SimpleAudioSource;
class Villager;

/// Once the story has brought a watering can within reach, watering the gardener's flower raises a giant plant.
class Event_MountainVillage_GardenHouse : public SideEvent {
 public:
  static void Describe(engine::Type<Event_MountainVillage_GardenHouse>& type);

  engine::Ref<Villager> villager;
  engine::Ref<Flower_ToWater> flower;
  engine::Ref<engine::Object> wrapper_giantPlant;  ///< What only the full-grown plant has.
  engine::Ref<engine::Body> rb_giantPlant;
  engine::Ref<engine::Transform> pos_giantPlant_hidden, pos_giantPlant_show;
  engine::Ref<SimpleAudioSource> as_rumble;
  engine::AssetPtr<SFX_Object> SFX_PlantGrow;
  engine::AssetPtr<RumbleAsset> rumble_grow;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _NoticeTheFlower();
  engine::Sequence _Grow();
  void ShowGrownPlant();
};
