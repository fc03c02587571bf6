#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class ActionModule;
class Bobo;
class HiddenRoomTrigger;
class NPC;
class SceneSO;
class SFX_Object;

/// The headquarters' lift. A cabin either rides to another cabin of the same scene, behind a screen that goes black,
/// white and black again, or closes its doors on the player and leaves for another scene.
class HQ_Elevator : public engine::Component {
 public:
  enum class ElevatorTypes {
    TO_ELEVATOR = 0,  ///< Rides to `linkedElevator`.
    TO_SCENE = 1,     ///< Leaves for `sceneTarget`.
  };

  /// Each door leaf's local scale.
  static constexpr engine::Vec3 door_openScale{0.1f, 1, 1};
  static constexpr engine::Vec3 door_closedScale{1, 1, 1};
  static constexpr float doorDuration = 0.5f;

  static void Describe(engine::Type<HQ_Elevator>& type);

  /// Bound to the zone's activation: the ride is always the first player's, whoever pressed.
  void Launch(NPC* npc, int param);
  engine::Sequence _Launch(engine::Ref<Bobo> player);
  /// Opens the doors while the cover fades from opaque black, whatever alpha it had.
  engine::Sequence _Open();
  engine::Sequence _Close();
  /// Keeps the cover's colour.
  void SetCacheAlpha(float alpha);

  ElevatorTypes elevatorType = ElevatorTypes::TO_ELEVATOR;
  engine::AssetPtr<SceneSO> sceneTarget;
  engine::Ref<HQ_Elevator> linkedElevator;
  engine::Ref<ActionModule> am;
  engine::Ref<HiddenRoomTrigger> levelCache;  ///< The cover of the floor that this cabin serves.
  engine::Ref<engine::Transform> walkPos;     ///< Where the rider stands; its z is the cabin's depth.
  engine::Ref<engine::Transform> transform_doorL, transform_doorR;
  engine::Ref<engine::MeshRenderer> meshRenderer_cache;  ///< Drawn over the cabin.
  engine::AssetPtr<SFX_Object> SFX_Ding, SFX_DoorOpen, SFX_DoorClose, SFX_Descend;
  engine::AssetPtr<SFX_Object> MUSIC;  ///< Loops during a ride.

  engine::AssetPtr<engine::Material> mat_cache;  ///< The cover's own copy.
  engine::Color color_cache{0, 0, 0, 0};
  bool isDone = true;  ///< No ride under way.

 private:
  void OnCreate() override;
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _RideToLinked(engine::Ref<Bobo> player);
  void CarryToLinked(Bobo& player) const;
  engine::Sequence _ArrivalPause();
  engine::Sequence _MoveDoors(engine::Vec3 from, engine::Vec3 to, engine::Callback<void(float)> alongside);
  void SetDoors(engine::Vec3 scale);
  void SetCacheColor(engine::Color color);
  void ShowCache(engine::Color color);
  engine::Vec2 WalkSpot() const;
};
