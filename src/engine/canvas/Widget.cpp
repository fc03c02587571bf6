#include "engine/canvas/Widget.h"

#include <algorithm>

#include "engine/canvas/LayoutGroup.h"

namespace engine {
namespace {

/// A box's enabled widgets, kept in room that layout shares down the tree so that a frame's layout allocates
/// nothing. They are read by their place, since laying out more below them may move the room.
class EnabledWidgets {
 public:
  /// A box keeps its list from frame to frame. An object without one, such as one whose box was taken away, is
  /// asked itself.
  EnabledWidgets(const Object& object, const Box* box) : room_(SharedRoom()), first_(room_.size()) {
    if (box) {
      for (Widget* widget : box->widgets()) {
        if (widget->enabled()) room_.push_back(widget);
      }
    } else {
      object.Collect(room_);
      const auto disabled = std::remove_if(room_.begin() + static_cast<ptrdiff_t>(first_), room_.end(),
                                           [](const Widget* widget) { return !widget->enabled(); });
      room_.erase(disabled, room_.end());
    }
    end_ = room_.size();
  }
  EnabledWidgets(const EnabledWidgets&) = delete;
  ~EnabledWidgets() { room_.resize(first_); }

  size_t size() const { return end_ - first_; }
  Widget& operator[](size_t i) const { return *room_[first_ + i]; }

 private:
  static std::vector<Widget*>& SharedRoom() {
    thread_local std::vector<Widget*> room;
    return room;
  }

  std::vector<Widget*>& room_;
  size_t first_, end_;
};

void LayOut(const Object& object, int axis, std::vector<Ref<Transform>>* hidden) {
  Box* box = object.Get<Box>();
  if (box) box->Place();
  {
    const EnabledWidgets widgets(object, box);
    for (size_t i = 0; i < widgets.size(); ++i) widgets[i].Fit(axis);
    for (size_t i = 0; i < widgets.size(); ++i) widgets[i].Arrange(axis);
  }
  for (int i = 0; i < object.transform().childCount(); ++i) {
    const Object& child = object.transform().child(i).object();
    if (!child.activeSelf()) continue;
    // Hidden windows wait scaled to nothing, and nobody sees them, so they are laid out once they grow. The
    // inventory's window and card alone are more than half of the village's interface.
    if (!Layout::ScaledToNothing(child)) {
      LayOut(child, axis, hidden);
    } else if (hidden && axis == 0) {
      hidden->emplace_back(&child.transform());
    }
  }
}

}  // namespace

Box& Widget::box() const {
  if (!box_.id().Find()) {
    box_ = object().Get<Box>();
    if (!box_) box_ = &object().Add<Box>([](Box& added) { added.SetAnchor({Vec2(0), Vec2(1)}); });
  }
  return *box_;
}

bool Layout::ScaledToNothing(const Object& object) {
  const Vec3 scale = object.transform().localScale();
  return scale.x == 0 || scale.y == 0;
}

LayoutSize Layout::Measure(const Box& box, int axis) {
  std::optional<LayoutSize> most;
  const EnabledWidgets widgets(box.object(), &box);
  for (size_t i = 0; i < widgets.size(); ++i) {
    const std::optional<LayoutSize> asked = widgets[i].Measure(axis);
    if (!asked) continue;
    const LayoutSize before = most.value_or(*asked);
    most = {std::max(before.min, asked->min), std::max(before.preferred, asked->preferred),
            std::max(before.flexible, asked->flexible)};
  }
  LayoutSize size = most.value_or(LayoutSize{.preferred = box.sizeOffset()[axis]});
  if (const LayoutHint* hint = box.object().Get<LayoutHint>(); hint && hint->enabled()) hint->Apply(size, axis);
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Layout::Rebuild(Box& box, std::vector<Ref<Transform>>* hidden) { Rebuild(box.object(), hidden); }

void Layout::Rebuild(const Object& object, std::vector<Ref<Transform>>* hidden) {
  LayOut(object, 0, hidden);
  LayOut(object, 1, hidden);
}

}  // namespace engine
