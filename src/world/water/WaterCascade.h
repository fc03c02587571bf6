#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine
class ActionHook;
class SFX_Object;
class SoundSystem_SFXPlayer;

/// A pool that fills up, a step at a time, to a y scale of 1.
class GrowingWater : public engine::Component {
 public:
  static void Describe(engine::Type<GrowingWater>& type);
  void Add();

  float toAdd = 0.05f;
  engine::Ref<engine::Transform> waterTransform;
  bool isDone = false;
  float step = 0;  ///< The y scale it is heading for.

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Vec3 scaleOnStart{1};
};

/// Pours while its hook is pulled. Drops that reach the particles' trigger volume fill the pool.
class WaterCascade : public engine::Component {
 public:
  static void Describe(engine::Type<WaterCascade>& type);
  void Activate(bool instant);
  void Deactivate(bool instant);

  engine::Ref<GrowingWater> water;
  engine::Ref<ActionHook> hook;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX_WaterLoop;
  bool isActivated = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<SoundSystem_SFXPlayer> SP_Water;
  float currentLerp = 0;  ///< The loop's volume.
};
