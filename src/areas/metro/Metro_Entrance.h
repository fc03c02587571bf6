#pragma once

#include "engine/content/Asset.h"
#include "world/doors/Door.h"

namespace engine {
class Body;
}
class SFX_Object;

/// The way into the base, or out of it: a folding fence opens, the visitor steps onto the lift behind it, the fence
/// folds shut and the lift carries him down (or up) while the screen closes on the next scene.
class Metro_Entrance : public Door {
 public:
  enum class ElevatorDirection { DOWN, UP };

  static void Describe(engine::Type<Metro_Entrance>& type);

  engine::Ref<engine::Transform> FenceTransform;
  engine::Ref<engine::Transform> BackgroundTransform;  ///< Where the visitor stands on the lift, and at what depth.
  float FenceDuration = 0.5f;
  engine::Vec3 Fence_NormalScale{1}, Fence_OpenScale{1};
  float ElevatorSpeed = 1;  ///< Units a second.
  engine::Ref<engine::Body> platform;
  ElevatorDirection direction = ElevatorDirection::DOWN;
  engine::AssetPtr<SFX_Object> SFX_OpenDoor, SFX_CloseDoor, SFX_Ascend, SFX_OnStart;

 protected:
  engine::Sequence _Open(engine::Ref<NPC> npc) override;

 private:
  engine::Sequence _MoveFence(engine::Vec3 from, engine::Vec3 to);
  void StartLift();
};
