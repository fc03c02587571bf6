#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class KickModule;
class NPC;
class RumbleAsset;
class SaveBool;
class SFX_Object;

/// A rock that shows its next mesh at each kick, and breaks when there is none left.
class BreakableRock : public engine::Component {
 public:
  static void Describe(engine::Type<BreakableRock>& type);

  void OnKick(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) { AnotherKick(kicker, position, direction); }
  void AnotherKick(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection);
  void DestroyRock_Runtime(NPC* kicker);
  /// Takes it out of the way without a sound.
  void DisableObject();
  void Shake(float duration);

  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Collider> collido;
  std::vector<engine::AssetPtr<engine::Mesh>> meshes;  ///< The first is the whole rock.
  engine::Ref<engine::ParticleSystem> particles, particles_exploded;
  bool isDestroyed = false;
  engine::AssetPtr<SaveBool> saveBool;  ///< Keeps it broken.
  engine::Ref<KickModule> km;
  engine::AssetPtr<SFX_Object> SFX_Destroyed;
  engine::Ref<engine::ParticleSystem> kickParticles;
  int kickCount = 0;
  float shakeDuration = 0.2f;
  float ShakeCurrentDuration = 0;
  engine::AssetPtr<RumbleAsset> rumbleAsset;
  float rumbleDuration = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
