#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

/// How deep inside a shape each point of a grid lies; negative outside it.
class DepthField {
 public:
  static constexpr float cellSize = 0.5f;

  /// Depths beyond `reach` read as `reach`.
  DepthField(std::span<const std::vector<engine::Vec2>> paths, float reach);

  /// In grid points.
  engine::Vec2i size() const { return size_; }
  engine::Vec2 PointOf(engine::Vec2i node) const { return origin_ + engine::Vec2(node) * cellSize; }
  float At(engine::Vec2i node) const { return depths_[IndexOf(node)]; }
  /// The depths of the nodes at height `y`, from the left.
  std::span<const float> Row(int y) const { return std::span(depths_).subspan(IndexOf({0, y}), size_.x); }

 private:
  size_t IndexOf(engine::Vec2i node) const { return static_cast<size_t>(node.y) * size_.x + node.x; }
  engine::Vec2i NodeNear(engine::Vec2 point) const;
  void MeasureFrom(engine::Vec2 a, engine::Vec2 b, float reach);
  /// Where the paths cross each row of nodes, in no order.
  std::vector<std::vector<float>> RowCrossings(std::span<const std::vector<engine::Vec2>> paths) const;
  /// How many rows of nodes lie below `height`; none below NaN.
  int RowsBelow(float height) const;
  void NegateOutside(int row, std::vector<float>& crossings);

  engine::Vec2 origin_{0};
  engine::Vec2i size_{0};
  std::vector<float> depths_;
};
