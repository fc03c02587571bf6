#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class KickModule;
class SFX_Object;

/// An egg that cracks a little more at each kick. It is whole again when its scene next loads.
class BirdEgg : public engine::Component {
 public:
  static void Describe(engine::Type<BirdEgg>& type);

  void GetKicked() { AddToBreak(); }
  void AddToBreak();
  void Break();
  void Shake(float duration);

  engine::Ref<engine::Transform> MeshTransform;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::MeshRenderer> meshFilter;
  std::vector<engine::AssetPtr<engine::Mesh>> EggBreakMesh;  ///< The first is the whole egg.
  int BreakIndex = 0;
  engine::Ref<KickModule> km;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::ParticleSystem> particleSys;
  float ShakeDuration = 0.3f;
  float ShakeCurrentDuration = 0.3f;
  engine::AssetPtr<SFX_Object> SFX_EggKick, SFX_EggBreak;
  bool isDestroyed = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
