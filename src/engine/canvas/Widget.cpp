#include "engine/canvas/Widget.h"

#include "engine/canvas/LayoutGroup.h"

namespace engine {
namespace {

std::vector<Widget*> EnabledWidgets(const Object& object) {
  std::vector<Widget*> widgets = object.GetAll<Widget>();
  std::erase_if(widgets, [](const Widget* widget) { return !widget->enabled(); });
  return widgets;
}

void LayOut(const Object& object, int axis) {
  if (Box* box = object.Get<Box>()) box->Place();
  const std::vector<Widget*> widgets = EnabledWidgets(object);
  for (Widget* widget : widgets) widget->Fit(axis);
  for (Widget* widget : widgets) widget->Arrange(axis);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    const Object& child = object.transform().child(i).object();
    if (child.activeSelf()) LayOut(child, axis);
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

LayoutSize Layout::Measure(const Box& box, int axis) {
  std::optional<LayoutSize> most;
  for (const Widget* widget : EnabledWidgets(box.object())) {
    const std::optional<LayoutSize> asked = widget->Measure(axis);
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

void Layout::Rebuild(Box& box) {
  LayOut(box.object(), 0);
  LayOut(box.object(), 1);
}

}  // namespace engine
