/*
 * Scrolls by moving the content's anchored y between 0, at the top, and the range, at the bottom;
 * each change passes through one clamp.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/content/Type.h"

namespace engine {

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<ClipArea>().Shorthand("content").Required("content", &ScrollView::content);
}
ENGINE_COMPONENT(ScrollView);

float ScrollView::range() const { return std::max(content->size().y - box().size().y, 0.f); }

// With content 500 high in a window of 200, the range is 300 and a y of 75 gives 0.75.
float ScrollView::verticalPosition() const { return 1 - InverseLerp(0, range(), content->anchoredPosition().y); }

void ScrollView::SetVerticalPosition(float position) { ScrollTo((1 - position) * range()); }

void ScrollView::ScrollBy(float distance) { ScrollTo(content->anchoredPosition().y + distance); }

void ScrollView::ScrollTo(float distance) {
  content->SetAnchoredPosition({content->anchoredPosition().x, Clamp(distance, 0, range())});
}

void ScrollView::Arrange(int axis) {
  // The content may have shrunk.
  if (axis == 1) ScrollBy(0);
}

}  // namespace engine
