#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class EdgeCollider;
class LineRenderer;
}  // namespace engine
class SFX_Object;

/// A flower that shoots up when a player brushes its stem, can be stood on for a while, and sinks back.
class FlowerPlatform : public engine::Component {
 public:
  /// A petal or leaf that turns as the flower grows.
  struct DoubleStateTransform {
    static void Describe(engine::Type<DoubleStateTransform>& type);

    engine::Ref<engine::Transform> transf;
    float restAngle = 0, actionAngle = 0;
  };

  static void Describe(engine::Type<FlowerPlatform>& type);

  /// Fits the stem, its trigger and the head to the height at rest. It runs at creation.
  void SetUpPlant();
  void DrawLine();

  std::vector<DoubleStateTransform> FlowerParts;
  float Height_Norm = 0, Height_Action = 0;
  float duration = 5;  ///< How long it stays up.
  float speed = 30;    ///< The seconds that growing takes, and shrinking.
  engine::Curve curveGrow, curveShrink;
  engine::Ref<engine::Body> platform;
  engine::Ref<engine::Collider> platformCollider;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::EdgeCollider> triggerCollider;
  engine::Ref<engine::Transform> middleLeaves;
  engine::AssetPtr<SFX_Object> SFX_ShootUp, SFX_ShootDown;
  bool active = false;

 private:
  void OnCreate() override { SetUpPlant(); }
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _Bloom();
  /// From 0 at rest to 1 grown.
  void Pose(float growth);
  void TurnParts(float growth) const;
};
