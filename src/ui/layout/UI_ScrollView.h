#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class ScrollView;
}  // namespace engine

/// An arrow and a line that slide in at one end of a list while there is more to see.
class UI_ScrollLimit : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ScrollLimit>& type);

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  void UpdateAnimation(float timeStep);

  engine::Ref<engine::Box> rect_Line, rect_Arrow;
  engine::Vec2 pos_Arrow_hide{0}, pos_Arrow_show{0};
  engine::Vec3 line_currentScale{1};
  float duration = 0.3f;
  bool shouldShow = false;

 private:
  void OnUpdate() override { UpdateAnimation(engine::Time::unscaledDelta()); }

  float currentTime = 0;
};

/// Eases a list, in real time, to bring a row to the middle of its window. Positions are 1 at the top.
class UI_ScrollView : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ScrollView>& type);

  void TargetChange(engine::Ref<engine::Box> target);
  void SetInstant(float lerp);
  /// The position for that row; it also shows or hides the limits for it.
  float GetLerp(const engine::Box& targetRect);
  void UpdateScroll(float timeStep);
  /// Where the pivot of `from` is, as an anchored position of `to`.
  static engine::Vec2 SwitchToRectTransform(const engine::Box& from, const engine::Box& to);

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Box> rect_viewport, rect_wrapper;
  engine::Ref<UI_ScrollLimit> scrollLimit_Top, scrollLimit_Down;
  float duration = 0.2f;
  float targetScroll = 1;
  float currentScroll = 1;
  engine::Ref<engine::Box> lastTarget;

 private:
  void OnUpdate() override { UpdateScroll(engine::Time::unscaledDelta()); }

  float currentTime = 0;
  float scrollOnStart = 1;
};

/// Keeps easing a list towards a position, which a selected row sets.
class UI_ScrollToSpecific : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ScrollToSpecific>& type);

  void ScrollReposition(engine::Ref<engine::Box> target) { UpdateScrollToSelected(target); }
  void UpdateScrollToSelected(engine::Ref<engine::Box> target);
  void SetDesiredScrollTarget(float target) { targetNormScroll = engine::Clamp01(target); }

  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::Box> m_RectTransform, m_ContentRectTransform;
  float targetNormScroll = 1;
  float scrollSpeed = 10;

 private:
  void OnUpdate() override;
};
