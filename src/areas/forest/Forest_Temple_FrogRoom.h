#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Body;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class Bobo;
class Door;
class ObjectCatch;
class RumbleAsset;
class SFX_Object;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The forest temple's stone frog. Come near, and it spits out a tooth; pick the tooth up, and the stone door beside
/// it grinds open. Once done, the door stands open at every load and the frog keeps still.
class Forest_Temple_FrogRoom : public Bobolulu::Event::EventScript {
 public:
  static constexpr auto doneKey = "FOREST_TempleDone";

  static void Describe(engine::Type<Forest_Temple_FrogRoom>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<engine::MeshRenderer> smr_mouth;  ///< Its first blend shape opens the mouth.
  engine::AssetPtr<engine::Mesh> mesh_toothless;
  engine::Ref<engine::Body> rb_tooth;
  engine::Ref<ObjectCatch> objCatch_tooth;
  engine::Ref<engine::Transform> pos_toothOnMouth, pos_toothOnGround;
  engine::Ref<engine::Body> rb_door;
  engine::Ref<engine::Transform> pos_doorHidden, pos_doorShow;
  engine::Ref<engine::ParticleSystem> particles_door;
  engine::Ref<Bobolulu::Event::EventTrigger> trigger_nearFrog;
  engine::Ref<Door> doorScript;
  engine::AssetPtr<SFX_Object> SFX_Rumble, SFX_OnDoorOpen, SFX_FrogTooth, SFX_FrogMouth;
  engine::AssetPtr<RumbleAsset> rumble_door;

 private:
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _OpenMouth();
  engine::Sequence _SpitTooth();
  engine::Sequence _DropTooth();
  engine::Sequence _OpenDoor();
  void SetMouth(float weight);
  /// From 0, closed, to 1, open.
  void PlaceDoor(float open);
};
