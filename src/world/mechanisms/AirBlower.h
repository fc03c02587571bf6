#pragma once

#include "engine/content/Asset.h"
#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class BoxCollider;
class BuoyancyEffector;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class LoopingAudioSource;
class SFX_Object;

/// A fan whose column of air lifts bodies while its switch is on.
class AirBlower : public ActivableByButton {
 public:
  enum class AirBlowerState { ACTIVE, INACTIVE };

  static void Describe(engine::Type<AirBlower>& type);

  void OnActivation(bool instant);
  void OnDeactivation(bool instant);
  using ActivableByButton::Reset;
  void Reset(bool shouldBeOn) { shouldBeOn ? OnActivation(true) : OnDeactivation(false); }
  /// Fits the column's parts to a height. It runs at creation.
  void SetHeight(float newHeight);

  AirBlowerState CurrentState = AirBlowerState::INACTIVE;
  float height = 12;
  engine::Ref<engine::Component> helix;  ///< Whatever turns the blades.
  engine::Ref<engine::ParticleSystem> particles_air;
  engine::Ref<engine::BoxCollider> collider_air;
  engine::Ref<engine::BuoyancyEffector> effector;
  std::vector<engine::Ref<engine::Collider>> collidersWhenActive;
  engine::Ref<engine::MeshRenderer> meshRenderer_heat;
  engine::Ref<LoopingAudioSource> loop;
  engine::AssetPtr<SFX_Object> SFX_OnBoboEnter;

 private:
  void OnCreate() override { SetHeight(height); }
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Blow(bool on);

  float sfxCooldown = 0;
};
