#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// A circle around something, to tell whether the first player's camera sees it, or would see it elsewhere.
class CustomBounds : public engine::Component {
 public:
  static void Describe(engine::Type<CustomBounds>& type);

  engine::Vec2 GetCenter() const { return GetPotentialCenter(selfTransform->position2()); }
  engine::Vec2 GetPotentialCenter(engine::Vec2 potentialPos) const { return potentialPos + offset; }
  engine::Vec2 GetClosestPoint(engine::Vec2 fromPoint) const;
  /// As if the object stood at `projectedPos`.
  engine::Vec2 GetProjectedClosestPoint(engine::Vec2 projectedPos, engine::Vec2 fromPoint) const;
  bool isVisible() const;
  bool isVisibleAtProjectedPoint(engine::Vec2 projectedPos) const;

  engine::Ref<engine::Transform> selfTransform;  ///< Its own unless set.
  float radius = 5;
  engine::Vec2 offset{0};
  engine::Ref<engine::MeshRenderer> visibilityRenderer;

 private:
  void OnCreate() override;
};
