#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
struct Node;
class Reader;
class Widget;

/// The part of its parent that a box holds on to, from (0, 0), bottom left, to (1, 1). In content: `center`, `left`,
/// `topRight`..., `fill`, `topEdge`, `leftEdge`..., a point `[x, y]`, or `[minX, minY, maxX, maxY]`.
struct Anchor {
  static void Describe(Type<Anchor>& type);

  Vec2 min{0.5f}, max{0.5f};
};

/// A rectangle on a canvas, y up, anchored to its parent's. The object's position is where its pivot is; the `position`
/// that content gives the object is the anchored one. Moving the transform moves the box.
class Box : public Component {
 public:
  static void Describe(Type<Box>& type);

  /// From the anchor to the pivot.
  Vec2 anchoredPosition() const { return Vec2(transform().localPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than its anchor; its whole size when the anchor is a point.
  Vec2 sizeOffset() const { return sizeOffset_; }
  void SetSizeOffset(Vec2 offset);
  Vec2 size() const;
  void SetSize(Vec2 size);
  /// Axis 0 is x and 1 is y.
  void SetSize(int axis, float length);
  Anchor anchor() const { return anchor_; }
  /// These two keep the anchored position.
  void SetAnchor(Anchor anchor);
  void SetPivot(Vec2 pivot);
  /// Unless given, the middle of the anchor.
  Vec2 pivot() const { return pivot_.value_or((anchor_.min + anchor_.max) / 2.f); }

  /// In its own units, around the pivot.
  Rect rect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// Screen points are pixels from the bottom left.
  Vec2 ToScreen(Vec2 local) const;
  Vec2 FromScreen(Vec2 pixels) const;
  bool ContainsScreenPoint(Vec2 pixels) const { return rect().Contains(FromScreen(pixels)); }

  /// Null where the parent has none.
  Box* parentBox() const;
  /// The outermost one above it, or null.
  Canvas* rootCanvas() const;
  /// Follows a change of the parent, and takes the boxes below along. Layout calls it every frame.
  void Place();
  /// Its object's widgets, enabled or not. Layout asks for them every frame, so they are kept until a component is
  /// added to the object or taken away.
  const std::vector<Widget*>& widgets() const;

  Signal<> onResized;

 private:
  void OnCreate() override;
  void OnFieldsChanged() override { Place(); }

  Anchor anchor_;
  std::optional<Vec2> pivot_;
  Vec2 sizeOffset_{0};
  Vec2 anchorPoint_{0};  ///< In the parent's units; it is part of the local position.
  Rect placedRect_;
  mutable std::vector<Widget*> widgets_;
  mutable std::optional<uint32_t> widgetsVersion_;  ///< Of the object's components, when `widgets_` was made.
};

}  // namespace engine
