#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
}

/// A circle that pulls the single-player camera to its centre: not at all at its rim, fully within `FullFocusRadius`.
class BoboCam_PositionInfluence : public engine::Component {
 public:
  static void Describe(engine::Type<BoboCam_PositionInfluence>& type);

  float GetInfluence(engine::Vec2 target) const;
  engine::Vec2 GetPosition(engine::Vec2 target) const;
  float GetSize(float defaultSize, engine::Vec2 target) const;
  /// Puts the radii in order and makes the trigger match them. It runs at creation.
  void FixIt();

  engine::Ref<engine::CircleCollider> collido;
  float DetectionRadius = 0;
  float FullFocusRadius = 0;
  bool InfluenceSizeToo = false;
  float DesiredSize = 6;
  bool inIt = false;

 private:
  void OnCreate() override { FixIt(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
