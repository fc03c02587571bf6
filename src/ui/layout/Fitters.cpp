/*
 * Implements layout helpers that derive the size of one box from another. Some answer a layout
 * through Measure, some set the size themselves in Fit, and UI_FitToRect does both from the same
 * WantedSize. UI_OnSizeChange instead reacts when its own box is resized or its fields change.
 */
#include "ui/layout/Fitters.h"

#include "engine/content/Type.h"

using namespace engine;

void UI_CustomHorizontal::Describe(Type<UI_CustomHorizontal>& type) {
  type.Base<LayoutGroup>()
      .Field("driver", &UI_CustomHorizontal::driver)
      .Field("spacing", &UI_CustomHorizontal::spacing);
}
ENGINE_COMPONENT(UI_CustomHorizontal);

std::optional<LayoutSize> UI_CustomHorizontal::Measure(int axis) const {
  if (!driver) return std::nullopt;
  const LayoutSize wanted = Layout::Measure(*driver, axis);
  // Spacing counts only on the horizontal axis, and only while there are no items.
  const float extra = padding.Along(axis) + (axis == 0 && Items().empty() ? spacing : 0);
  // A preferred size below the minimum is raised to it: minimum 40, preferred 30 and extra 10 give
  // 50 for both.
  return LayoutSize{wanted.min + extra, std::max(wanted.preferred, wanted.min) + extra, wanted.flexible};
}

void UI_FitChildren::Describe(Type<UI_FitChildren>& type) { type.Required("children", &UI_FitChildren::children); }
ENGINE_COMPONENT(UI_FitChildren);

// Both axes are copied on each call, whichever one is being fitted.
void UI_FitChildren::Fit(int) { box().SetSize(children->sizeOffset()); }

void UI_FitToChildren::Describe(Type<UI_FitToChildren>& type) {
  type.Field("target", &UI_FitToChildren::target).Field("padding", &UI_FitToChildren::padding);
}
ENGINE_COMPONENT(UI_FitToChildren);

void UI_FitToChildren::Fit(int axis) {
  if (target) box().SetSize(axis, Layout::Measure(*target, axis).preferred + padding[axis]);
}

void UI_FitToRect::Describe(Type<UI_FitToRect>& type) {
  type.Base<LayoutGroup>().Field("target", &UI_FitToRect::target);
}
ENGINE_COMPONENT(UI_FitToRect);

std::optional<LayoutSize> UI_FitToRect::Measure(int axis) const {
  if (!target) return std::nullopt;
  // Minimum and preferred are the same, so the request does not offer to shrink below the target's
  // padded size.
  return LayoutSize{WantedSize()[axis], WantedSize()[axis], 1};
}

void UI_FitToRect::Fit(int) {
  if (target) box().SetSizeOffset(WantedSize());
}

void UI_OnSizeChange::Describe(Type<UI_OnSizeChange>& type) {
  type.Required("master", &UI_OnSizeChange::master)
      .Field("target", &UI_OnSizeChange::target)
      .Field("padding", &UI_OnSizeChange::padding);
}
ENGINE_COMPONENT(UI_OnSizeChange);

void UI_OnSizeChange::UpdateSize() {
  if (target) target->SetSizeOffset(master->sizeOffset() + padding);
}
