#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class BuoyancyEffector;
class EdgeCollider;
class LineRenderer;
class ParticleSystem;
}  // namespace engine
class GroundButton;
class SFX_Object;
class SingleUseButton;
class SoundSystem_SFXPlayer;

/// A column of water that lifts what is in it: once for a while, or for as long as a floor button is held.
class WaterJet : public engine::Component {
 public:
  enum class WaterJetType { AUTONOMOUS, CONTINUOUS };
  enum class WaterJetState { RESTING, GROWING, PAUSING, SHRINKING };

  static void Describe(engine::Type<WaterJet>& type);

  void Launch(bool instant);
  void Continuous_Pushed(bool instant);
  void Continuous_Unpushed(bool instant);
  /// Drops what it carries.
  void ForceShrink(bool instant);

  WaterJetType BehaviourType = WaterJetType::AUTONOMOUS;
  engine::Ref<SingleUseButton> singleUseButton;
  engine::Ref<GroundButton> groundButton;
  float maxHeight = 0;
  float GrowDuration = 0.5f;
  float StayDuration = 2;
  float Continuous_GrowSpeed = 2;  ///< Full heights a second.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::EdgeCollider> edgeCollider;
  engine::Ref<engine::BuoyancyEffector> buoycancyEffector;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Transform> particlesTransform;
  engine::AssetPtr<SFX_Object> SFX_OnStart, SFX_WaterLoop;

  WaterJetState CurrentState = WaterJetState::RESTING;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Update_Autonomous();
  void Update_Continuous();
  /// Runs the state's clock and gives how far along it is; when it is over, `next` begins.
  float Advance(float duration, WaterJetState next);
  void StartLoop();
  void StopLoop();
  void Gush();
  void Rest();
  void SetHeight(float fraction);

  float CurrentTime = 0;
  bool Continuous_ShouldBeUp = false;
  float Continuous_CurrentLerp = 0;
  engine::Ref<SoundSystem_SFXPlayer> SP;
};
