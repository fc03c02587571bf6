#pragma once

#include <vector>

#include "engine/canvas/Widget.h"

namespace engine {

/// In content: one number, `[sides, ends]`, or `[left, bottom, right, top]`.
struct Padding {
  static void Describe(Type<Padding>& type);
  float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }

  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Places its children, from the top left. They are anchored to that corner, so their anchored y is negative.
class LayoutGroup : public Widget {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Padding padding;
  /// Where the children gather in the room they don't fill: (0, 0) is bottom left.
  Vec2 alignment{0.5f};

 protected:
  /// The active children that have a box and that no `LayoutHint` takes out.
  std::vector<Box*> Items() const;
  /// The distance from the left or top edge at which content of that length starts.
  float StartOf(int axis, float length) const;
  static void PlaceItem(Box& item, int axis, float start, float length);
};

/// Children side by side along one axis. In content it is a `Row` or a `Column`.
class Stack : public LayoutGroup {
 public:
  static void Describe(Type<Stack>& type);

  std::optional<LayoutSize> Measure(int axis) const override;
  void Arrange(int axis) override;

  float spacing = 0;
  /// Sizes the children to what they ask for; otherwise they keep their own size.
  bool controlWidth = false, controlHeight = false;
  /// Sizes the children to fill the group.
  bool expandWidth = false, expandHeight = false;

 protected:
  explicit Stack(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  LayoutSize SizeOf(const Box& item, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  int mainAxis_;
};

class Row : public Stack {
 public:
  static void Describe(Type<Row>& type);
  Row() : Stack(0) {}
};

class Column : public Stack {
 public:
  static void Describe(Type<Column>& type);
  Column() : Stack(1) {}
};

/// Children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  std::optional<LayoutSize> Measure(int axis) const override;
  void Arrange(int axis) override;
  void Validate(Problems& problems) const override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 1;
};

/// Sizes its box to what the object's text or layout group prefers.
class FitContent : public Widget {
 public:
  static void Describe(Type<FitContent>& type);
  void Fit(int axis) override;

  bool width = true, height = true;
  float maxWidth = infinity;
};

/// Overrides what its object asks of a layout. A negative number leaves that as it is.
class LayoutHint : public Component {
 public:
  static void Describe(Type<LayoutHint>& type);
  void Apply(LayoutSize& size, int axis) const;

  Vec2 min{-1}, preferred{-1}, flexible{-1};
  bool ignore = false;  ///< The parent's group leaves this object alone.
};

}  // namespace engine
