#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine
class SpecialPlatform;

/// Sheds leaves when a player steps on it.
class NormalTree : public engine::Component {
 public:
  static void Describe(engine::Type<NormalTree>& type);
  void LaunchParticle();

  engine::Ref<SpecialPlatform> platform;
  engine::Ref<engine::ParticleSystem> particles;

 private:
  void OnStart() override;
};
