#pragma once

#include "engine/canvas/Canvas.h"

namespace engine {

/// A window onto taller content, which hangs from its top edge. The wheel and dragging scroll it, as does code.
class ScrollView : public ClipArea {
 public:
  static void Describe(Type<ScrollView>& type);

  /// How much taller the content is than the window; 0 if it fits.
  float range() const;
  bool canScroll() const { return range() > 0; }
  /// 1 at the top and 0 at the bottom.
  float verticalPosition() const;
  void SetVerticalPosition(float position);
  /// Positive brings lower content into view.
  void ScrollBy(float distance);

  Ref<Box> content;  ///< A child, anchored to the top.

 private:
  void Arrange(int axis) override;
  void ScrollTo(float distance);
};

}  // namespace engine
