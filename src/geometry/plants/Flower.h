#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class SFX_Object;

/// A stem that swings about a knee when a player brushes through its trigger. It is enabled only while it swings.
class BendingStem : public engine::Component {
 public:
  static void Describe(engine::Type<BendingStem>& type);

  /// 1 swings to the right first, -1 to the left.
  void Launch(int direction);
  void UpdateAnimation();
  void UpdateBend(float lerpFactor);

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> topObject;  ///< What rides on the stem's end; a corn calls it its wrapper's top.
  float height = 3;
  float bendHeight = 0.5f;  ///< The knee, as a share of the height.
  int lineResolution = 12;
  int waveCount = 5;  ///< Half swings.
  float duration = 10;
  float maxAngle = 20;
  bool useMiddleObject = false;
  engine::Ref<engine::Transform> middleObject;
  float middleObjectPosition = 0.5f;
  engine::AssetPtr<SFX_Object> SFX_OnBend;

  int currentDirection = 1;
  float velocityMultiplier = 0;  ///< The share of its top speed that the touching body had.

 protected:
  virtual void OnLaunch() {}
  virtual void Pose(float t) { UpdateBend(t); }

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { UpdateBend(1); }
  void OnUpdate() override { UpdateAnimation(); }
  void OnTriggerEnter(engine::Collider& other) override;

  float currentTime = 0;
};

class Flower : public BendingStem {
 public:
  enum class FlowerAnimation { BEND, SPIN };

  static void Describe(engine::Type<Flower>& type);

  void UpdateSpin(float lerpFactor);

  FlowerAnimation animationType = FlowerAnimation::BEND;

 private:
  void Pose(float t) override { animationType == FlowerAnimation::SPIN ? UpdateSpin(t) : UpdateBend(t); }
};

/// Loses its seeds at the first touch.
class Dandelion : public Flower {
 public:
  static void Describe(engine::Type<Dandelion>& type);

  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::AssetPtr<engine::Mesh> mesh_launched;
  std::vector<engine::AssetPtr<engine::Material>> mat_launched;
  bool hasBend = false;

 private:
  void OnLaunch() override;
};

class Corn : public BendingStem {
 public:
  static void Describe(engine::Type<Corn>& type);
};
