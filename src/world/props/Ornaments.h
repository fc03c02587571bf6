#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class SFX_Object;

// Small props that light up, open, tick or spin.

/// Lights up when a player touches it.
class Lightbulb : public engine::Component {
 public:
  static void Describe(engine::Type<Lightbulb>& type);
  void TurnOn(bool instant);
  void TurnOff(bool instant);

  engine::Ref<engine::ParticleSystem> particles_on;
  engine::AssetPtr<engine::Mesh> mesh_off, mesh_on;
  engine::Ref<engine::MeshRenderer> meshFilter;
  engine::AssetPtr<SFX_Object> SFX_On;
  engine::Ref<engine::Collider> collido;
  bool isOn = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// The angles are those of the left halves; the right ones mirror them.
class NiceFlower : public engine::Component {
 public:
  static void Describe(engine::Type<NiceFlower>& type);
  void Open() { StartSequence(_Open()); }

  engine::Ref<engine::Transform> LeaveLeft, LeaveRight, FlowerLeft, FlowerRight;
  float duration = 1.75f;
  float Leave_ClosedRotation = 0, Leave_OpenRotation = 0;
  float Flower_ClosedRotation = 0, Flower_OpenRotation = 0;
  engine::Curve curve = engine::Curve::Linear();

 private:
  engine::Sequence _Open();
};

/// Runs while it is seen, and shows another time whenever it comes into view.
class Clock : public engine::Component {
 public:
  static void Describe(engine::Type<Clock>& type);

  engine::Ref<engine::Transform> smallThing, bigThing;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnBecameVisible() override;
  void OnBecameInvisible() override { SetEnabled(false); }
  void OnUpdate() override;
};

class Fireworks : public engine::Component {
 public:
  static void Describe(engine::Type<Fireworks>& type);
  void Play() { SetEnabled(true); }
  void Stop() { SetEnabled(false); }

  engine::Ref<engine::ParticleSystem> particles;
  float range = 5;
  std::vector<engine::Color> colors;
  engine::AssetPtr<SFX_Object> SFX_Fireworks;

 private:
  void OnCreate() override { Stop(); }
  void OnUpdate() override;

  float nextFire = 0;
};

/// Spins a part away from a passing player.
class SpinOnTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<SpinOnTrigger>& type);
  void Spin(int side);

  engine::Ref<engine::Transform> TransformToSpin;
  engine::Vec3 Rotation{0};
  float Duration = 0;
  engine::AssetPtr<SFX_Object> SFX_OnSpin;
  float volumeMultiplier = 1;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnUpdate() override;

  float CurrentTime = 0;  ///< What is left of the spin.
  engine::Vec3 startRotation{0}, targetRotation{0};
};
