#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine
class SFX_Object;
class SoundSystem_SFXPlayer;

/// Burns a line down from its last point to its first. The spark shares the line's space.
class Fuse : public engine::Component {
 public:
  static void Describe(engine::Type<Fuse>& type);

  void Launch();
  /// Leaves it burnt, without a sound.
  void InstantEnd() { End(); }
  void SetupArray();
  void UpdateFuse();
  void End();

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> transform_particles;
  engine::Ref<engine::ParticleSystem> particles;
  float minDistance = 0.05f;
  float speed = 10;
  engine::AssetPtr<SFX_Object> SFX_FuseLoop;
  bool isDone = false;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnUpdate() override { UpdateFuse(); }
  void MoveSpark(engine::Vec3 to);

  std::vector<engine::Vec3> points;
  size_t currentLength = 0;  ///< The points not burnt yet.
  engine::Ref<SoundSystem_SFXPlayer> SP;
};
