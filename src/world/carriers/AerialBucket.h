#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class RelativeJoint;
}  // namespace engine
class ActionModule;
class SFX_Object;
class SoundSystem_SFXPlayer;

/// A bucket on a cable. Using it sends it to its other end; it turns back from ground in its way.
class AerialBucket : public engine::Component {
 public:
  static void Describe(engine::Type<AerialBucket>& type);

  void OnActivation();
  /// True, with a burst at the spot, if ground is in the way.
  bool CheckRaycasts();

  bool isUp = false;  ///< The way it travels.
  engine::Ref<ActionModule> am;
  engine::Ref<engine::Transform> transform_bucket;
  float height = 5;
  float duration = 2;
  engine::Ref<engine::RelativeJoint> joint;
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::Transform> line_start, line_end;
  engine::Ref<engine::ParticleSystem> particles_cross;
  engine::Ref<engine::Transform> transform_particles;
  std::vector<engine::Ref<engine::Transform>> raycastOrigins_UP, raycastOrigins_DOWN;
  engine::AssetPtr<SFX_Object> SFX_OnUp, SFX_OnDown, SFX_OnStop;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void Stop();
  void DrawCable();

  engine::Vec2 startPos{0}, endPos{0};
  float currentTime = 0;
  engine::Ref<SoundSystem_SFXPlayer> SP;
};
