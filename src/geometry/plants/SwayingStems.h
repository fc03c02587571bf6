#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class EdgeCollider;
class LineRenderer;
}  // namespace engine

class SFX_Object;

/// A flower that leans from side to side after a touch, for longer with each further one.
class BendFlower : public engine::Component {
 public:
  static void Describe(engine::Type<BendFlower>& type);

  /// `from` is -1 for a touch from the left.
  void StartWobble(int from);
  /// One frame; true when it is over.
  bool Wobble();
  void SetPositions();

  engine::Ref<engine::Transform> FlowerTop;  ///< Its height is the stem's.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Curve curve = engine::Curve::Linear();        ///< The lean along the stem.
  engine::Curve wobbleCurve = engine::Curve::Linear();  ///< The damping over time; it ends at 1.
  int steps = 6;
  float bending = 0;
  float MaxXOffset = 1;
  float WobbleDuration = 2;
  float WobbleSpeedMultiplier = 5;
  engine::AssetPtr<SFX_Object> SFX;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnUpdate() override { SetEnabled(!Wobble()); }
  void OnTriggerEnter(engine::Collider& other) override;

  float WobbleTempDuration = 0;
  float WobbleCurrentTime = 0;
  float WobbleAdd = 0;
  float TopHeight = 0;
};

/// A stem that a wave runs up after a touch.
class WobblePlant : public engine::Component {
 public:
  static void Describe(engine::Type<WobblePlant>& type);

  void Setup();
  void Launch();
  void Stop() { SetEnabled(false); }

  engine::Ref<engine::EdgeCollider> edgeCollido;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::Transform> top;
  float height = 3;
  int division = 5;
  float width = 0.15f;
  float maxYOffset = 0.2f;  ///< Sideways.
  float wobbleDuration = 1;
  float speed = 5;
  engine::Curve HeightInfluence = engine::Curve::Linear();
  engine::Curve ForceThroughTime = engine::Curve::Linear(0, 1, 1, 0);
  engine::AssetPtr<SFX_Object> audioSFX;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { Setup(); }
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Sway(float force);

  float countdown = 0;
};

/// A jointed stem that springs back to its rest angles.
class Plant : public engine::Component {
 public:
  static void Describe(engine::Type<Plant>& type);

  float GetRestAngleForJoint(int i) const;

  std::vector<engine::Ref<engine::Transform>> Joints;  ///< The root first.
  engine::Curve Angles;
  float SmoothTime = 0.3f;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnUpdate() override;

  std::vector<float> Velocities;
};
