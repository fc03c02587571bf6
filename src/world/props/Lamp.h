#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class SFX_Object;

/// A lamp on a stem that hangs down its local y, and swings when a player runs through it.
class Lamp : public engine::Component {
 public:
  static void Describe(engine::Type<Lamp>& type);

  void Turn(bool ON) { Turn(ON, true); }
  void Turn(bool ON, bool withParticles);
  void Launch(int side);
  void UpdateCable();

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> topObject;  ///< The head.
  engine::Ref<engine::MeshRenderer> meshFilter;
  engine::AssetPtr<engine::Mesh> mesh_ON, mesh_OFF;
  bool isON = false;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX_OnBend;
  float height = 3;
  float bendHeight = 0.5f;  ///< The share of the stem that stays straight.
  int lineResolution = 12;
  int waveCount = 5;
  float duration = 10;
  float maxAngle = 20;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float currentTime = 0;
  float piValue = 0;
  float bendValue = 0;
  float velocityMultiplier = 0;
};
