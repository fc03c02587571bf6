#pragma once

#include "engine/canvas/LayoutGroup.h"

/// Asks a layout for what its `driver` asks, and never moves its children.
class UI_CustomHorizontal : public engine::LayoutGroup {
 public:
  static void Describe(engine::Type<UI_CustomHorizontal>& type);

  std::optional<engine::LayoutSize> Measure(int axis) const override;

  engine::Ref<engine::Box> driver;
  float spacing = 0;
};

/// The base for a stack whose children fill it on both axes.
class UI_AdjustSize : public engine::Stack {
 protected:
  explicit UI_AdjustSize(int mainAxis) : Stack(mainAxis) { expandWidth = expandHeight = true; }
};

/// Takes the size of another box.
class UI_FitChildren : public engine::Widget {
 public:
  static void Describe(engine::Type<UI_FitChildren>& type);

  void Fit(int axis) override;

  engine::Ref<engine::Box> children;
};

/// Takes the size that another box prefers, and some more.
class UI_FitToChildren : public engine::Widget {
 public:
  static void Describe(engine::Type<UI_FitToChildren>& type);

  void Fit(int axis) override;

  engine::Ref<engine::Box> target;
  engine::Vec2 padding{0};
};

/// Takes, and asks a layout for, the size of another box with its left and top padding.
class UI_FitToRect : public engine::LayoutGroup {
 public:
  static void Describe(engine::Type<UI_FitToRect>& type);

  std::optional<engine::LayoutSize> Measure(int axis) const override;
  void Fit(int axis) override;

  engine::Ref<engine::Box> target;

 private:
  engine::Vec2 WantedSize() const { return target->sizeOffset() + engine::Vec2(padding.left, padding.top); }
};

/// Whenever its own box is resized, sizes `target` after `master`.
class UI_OnSizeChange : public engine::Widget {
 public:
  static void Describe(engine::Type<UI_OnSizeChange>& type);

  void UpdateSize();

  engine::Ref<engine::Box> master, target;
  engine::Vec2 padding{0};

 private:
  void OnCreate() override { box().onResized.Add(this, &UI_OnSizeChange::UpdateSize); }
  void OnFieldsChanged() override { UpdateSize(); }
};
