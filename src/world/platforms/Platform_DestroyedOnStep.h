#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {
class Body;
class Material;
}  // namespace engine
class Bobo;
class RumbleAsset;
class SFX_Object;
class SpecialPlatform;

/// A platform that trembles under a player, falls to pieces, and grows back once the place is clear.
class Platform_DestroyedOnStep : public engine::Component {
 public:
  enum class DestroyableBlockState { RESTING, TOBEDESTROYED, DESTROYED, FADING, WAITFORRETURN, RETURNING };

  static void Describe(engine::Type<Platform_DestroyedOnStep>& type);

  void OnEnter(Bobo* player);
  void OnExit(Bobo* player);

  float Dur_BeforeDestroy = 0.5f;
  float Dur_BeforeFade = 4;
  float Dur_Fade = 1;
  float Dur_BeforeReappearance = 0.5f;
  float Dur_Respawn = 0.25f;
  engine::Ref<SpecialPlatform> spm;
  engine::Ref<engine::Collider> collider;  ///< Of the whole platform.
  /// The pieces: each rests at its parent's origin, with a renderer and a collider on its object.
  std::vector<engine::Ref<engine::Body>> blockRb;
  engine::LayerMask NoBoboInside;  ///< What keeps it from turning solid again.
  engine::AssetPtr<RumbleAsset> Rumble_Shake, Rumble_Explode;
  float Rumble_ExplodeDuration = 0;
  engine::AssetPtr<SFX_Object> SFX_Crumble, SFX_Reappear;

  DestroyableBlockState CurrentState = DestroyableBlockState::RESTING;
  bool IsDestroyed = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Enter(DestroyableBlockState state);
  /// Counts the frame; true once the state has lasted that long.
  bool HasLasted(float seconds);
  void Tremble();
  void FallApart();
  void Reappear();
  void Regrow();
  void RumbleRiders(const engine::AssetPtr<RumbleAsset>& rumble, float duration) const;

  engine::AssetPtr<engine::Material> blockMat;
  float CurrentTime = 0;
  std::array<bool, 2> shouldRumble_{};  ///< By player.
};
