#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AreaEffector;
class ParticleSystem;
}  // namespace engine
class KickModule;
class NPCInTrigger;

/// A wind that rises from when something enters it, and drops as soon as anything leaves.
class WindArea : public engine::Component {
 public:
  static void Describe(engine::Type<WindArea>& type);
  void Launch();

  engine::Ref<engine::AreaEffector> areaEffector;
  float maxValue = 120;
  float speed = 10;

 private:
  void OnCreate() override { SetBlowing(false); }
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider&) override { SetBlowing(false); }
  void SetBlowing(bool blowing);
};

/// A flower that a kick spins into a short updraft.
class HeliFlower : public engine::Component {
 public:
  static void Describe(engine::Type<HeliFlower>& type);
  void Spin();
  void Disable();

  engine::Ref<engine::Collider> windCollider;
  engine::Ref<engine::Transform> flowerTransform;
  float duration = 0;
  engine::Ref<KickModule> km;
  engine::Ref<NPCInTrigger> npcInTrigger;
  float WindForce = 15;
  engine::Ref<engine::ParticleSystem> particles;
  bool isSpinning = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

  float rotationCurrentTime = 0;
  engine::Vec3 rotationOnStart{0};
};
