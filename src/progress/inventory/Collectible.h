#pragma once

#include "core/persistence/PersistentState.h"
#include "engine/content/Asset.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class SFX_Object;

/// A coin, caught by touching it, once in a save. The save knows it by its object's name. It is enabled only while it
/// is being caught.
class Collectible : public PersistentComponent<> {
 public:
  static void Describe(engine::Type<Collectible>& type);

  void Launch();

  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float FullDuration = 0.4f;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX;
  int UniqueID = -1;  ///< Above 0, it names the object "Coin_" and this number.
  bool Collected = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Gives the progress through a phase that takes that share of the catch, from before this frame.
  float Advance(float share);
  void Rise();
  void Swell();
  void Burst();

  engine::Vec3 scale_{1};
  float height_ = 0;
  float spin_ = 0;
  float phaseTime_ = 0;
  bool shouldExplode_ = false;
};
