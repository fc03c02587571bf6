/*
 * Moves lists by writing the vertical position of a scroll view. In UI_ScrollView, TargetChange
 * records the start, gets the goal from GetLerp, which also switches the limit markers, and
 * enables the component until the tween ends. UI_ScrollLimit runs its own timer in both directions
 * and likewise sleeps at either end. UI_ScrollToSpecific has no end: while enabled, it chases its
 * target position in every frame.
 */
#include "ui/layout/UI_ScrollView.h"

#include "engine/canvas/ScrollView.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void UI_ScrollLimit::Describe(Type<UI_ScrollLimit>& type) {
  type.Required("rect_Line", &UI_ScrollLimit::rect_Line)
      .Required("rect_Arrow", &UI_ScrollLimit::rect_Arrow)
      .Field("pos_Arrow_hide", &UI_ScrollLimit::pos_Arrow_hide)
      .Field("pos_Arrow_show", &UI_ScrollLimit::pos_Arrow_show)
      .Field("line_currentScale", &UI_ScrollLimit::line_currentScale)
      .Field("duration", &UI_ScrollLimit::duration);
}
ENGINE_COMPONENT(UI_ScrollLimit);

void UI_ScrollLimit::SetShown(bool shown) {
  // Only a change of state wakes the component, so callers may repeat the same request freely.
  if (std::exchange(shouldShow, shown) != shown) SetEnabled(true);
}

void UI_ScrollLimit::UpdateAnimation(float timeStep) {
  // The timer climbs to duration to show and falls back to 0 to hide, so a reversal midway carries
  // on from the current pose.
  const float goal = shouldShow ? duration : 0;
  // Read before the timer moves, so once the timer reaches its goal, one more update draws the
  // exact end pose before disabling.
  const bool arrived = currentTime == goal;
  const float t = arrived ? (shouldShow ? 1 : 0) : InverseLerp(0, duration, currentTime);
  currentTime = MoveTowards(currentTime, goal, timeStep);
  rect_Arrow->SetAnchoredPosition(Lerp(pos_Arrow_hide, pos_Arrow_show, Ease::OutQuad(t)));
  rect_Line->transform().SetLocalScale({Ease::OutBack(t), line_currentScale.y, line_currentScale.z});
  if (arrived) SetEnabled(false);
}

void UI_ScrollView::Describe(Type<UI_ScrollView>& type) {
  type.Required("scrollRect", &UI_ScrollView::scrollRect)
      .Required("rect_viewport", &UI_ScrollView::rect_viewport)
      .Required("rect_wrapper", &UI_ScrollView::rect_wrapper)
      .Field("scrollLimit_Top", &UI_ScrollView::scrollLimit_Top)
      .Field("scrollLimit_Down", &UI_ScrollView::scrollLimit_Down)
      .Field("duration", &UI_ScrollView::duration)
      .Action("TargetChange", &UI_ScrollView::TargetChange);
}
ENGINE_COMPONENT(UI_ScrollView);

float UI_ScrollView::GetLerp(const Box& targetRect) {
  const float halfWindow = rect_viewport->size().y / 2;
  // With a window of 200 and a wrapper of 600, a row at y -100 gives 1, one at -300 gives 0.5 and
  // one at -500 gives 0.
  const float lerp = 1 - InverseLerp(-halfWindow, halfWindow - rect_wrapper->size().y, targetRect.anchoredPosition().y);
  // The markers are judged by where the list is going, not where it is, so they start to change
  // together with the scroll.
  if (scrollLimit_Top) scrollLimit_Top->SetShown(scrollRect->canScroll() && lerp < 1);
  if (scrollLimit_Down) scrollLimit_Down->SetShown(scrollRect->canScroll() && lerp > 0);
  return lerp;
}

void UI_ScrollView::TargetChange(Ref<Box> target) {
  currentTime = 0;
  // The wheel or a finger may have moved the list since.
  scrollOnStart = currentScroll = scrollRect->verticalPosition();
  targetScroll = GetLerp(*target);
  lastTarget = target;
  SetEnabled(true);
}

void UI_ScrollView::SetInstant(float lerp) {
  scrollOnStart = targetScroll = currentScroll = lerp;
  // With the timer at its end, an update that is still running holds this position instead of
  // resuming the earlier tween.
  currentTime = duration;
  scrollRect->SetVerticalPosition(lerp);
}

void UI_ScrollView::UpdateScroll(float timeStep) {
  const float t = StepTween(currentTime, duration, timeStep);
  currentScroll = Lerp(scrollOnStart, targetScroll, Ease::OutQuad(t));
  scrollRect->SetVerticalPosition(currentScroll);
  if (t >= 1) SetEnabled(false);
}

Vec2 UI_ScrollView::SwitchToRectTransform(const Box& from, const Box& to) {
  // The pivot of one box goes through screen space into the other's local space, so the two need
  // not share a parent.
  return to.anchoredPosition() + to.FromScreen(from.ToScreen(Vec2(0)));
}

void UI_ScrollToSpecific::Describe(Type<UI_ScrollToSpecific>& type) {
  type.Required("m_ScrollRect", &UI_ScrollToSpecific::m_ScrollRect)
      .Required("m_RectTransform", &UI_ScrollToSpecific::m_RectTransform)
      .Required("m_ContentRectTransform", &UI_ScrollToSpecific::m_ContentRectTransform)
      .Field("targetNormScroll", &UI_ScrollToSpecific::targetNormScroll)
      .Field("scrollSpeed", &UI_ScrollToSpecific::scrollSpeed)
      .Action("ScrollReposition", &UI_ScrollToSpecific::ScrollReposition)
      .Action("SetDesiredScrollTarget", &UI_ScrollToSpecific::SetDesiredScrollTarget);
}
ENGINE_COMPONENT(UI_ScrollToSpecific);

void UI_ScrollToSpecific::OnUpdate() {
  // Each frame covers a share of the gap that is left, about 16% at a speed of 10 and a frame of
  // 0.016 seconds.
  m_ScrollRect->SetVerticalPosition(
      Lerp(m_ScrollRect->verticalPosition(), targetNormScroll, Time::unscaledDelta() * scrollSpeed));
}

void UI_ScrollToSpecific::UpdateScrollToSelected(Ref<Box> target) {
  if (!target) return;
  const float content = m_ContentRectTransform->size().y;
  const float window = m_RectTransform->size().y;
  const float range = content - window;
  // Content that fits its window cannot scroll, and the range is a divisor below.
  if (range <= 0) return;
  const float selected =
      content - (m_RectTransform->transform().localPosition().y - target->transform().localPosition().y);
  const float current = m_ScrollRect->verticalPosition() * range;
  // Heights count from the content's bottom. With content 1000, window 400, position 0.5 and a row
  // 50 high, current is 300 and the lines are 675 and 325. A row at 800 then gives (300 + 800 -
  // 675) / 600, about 0.71.
  const float upperLine = current - target->size().y / 2 + window;
  const float lowerLine = current + target->size().y / 2;
  SetDesiredScrollTarget((current + selected - (selected > upperLine ? upperLine : lowerLine)) / range);
  Log::Info("we did it");
}
