#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine
class Door;
class HatCatch;
class RumbleAsset;
class SFX_Object;

/// Raises the temple's way out once its hat has been taken.
class Event_MountainTemple_End : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_MountainTemple_End>& type);

  engine::Ref<engine::Body> Door_Rb;
  engine::Ref<Door> Door_script;
  engine::Ref<engine::Transform> Door_HiddenPos, Door_ShowPos;
  engine::Ref<HatCatch> hatCatch;
  engine::Ref<engine::ParticleSystem> doorParticles;
  engine::AssetPtr<SFX_Object> SFX_Rumble, SFX_OnDoorAppear;
  engine::AssetPtr<RumbleAsset> rumble_door;

 private:
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _RaiseDoor();
  /// From 0, hidden, to 1, where it can be used.
  void PlaceDoor(float risen);
};
