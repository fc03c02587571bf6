#pragma once

#include "engine/scene/Component.h"

/// A rectangle of the world, such as the area that a villager wanders in.
class WorldBounds : public engine::Component {
 public:
  static void Describe(engine::Type<WorldBounds>& type);

  /// Leaves out the right and top edges.
  bool IsInRect(engine::Vec2 point) const;
  bool IsInRect_X(float x) const { return x >= bounds.min.x && x <= bounds.max.x; }
  bool IsInRect_Y(float y) const { return y >= bounds.min.y && y <= bounds.max.y; }
  engine::Vec2 GetRandomPosition() const;
  engine::Vec2 GetCenter() const { return bounds.center(); }
  void ClampPosition(engine::Vec2& position) const { position = bounds.ClosestPoint(position); }

  engine::Rect bounds;  ///< In the world, wherever the object stands.
};
