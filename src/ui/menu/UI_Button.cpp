/*
 * Animates a button in and out, and runs through a list of buttons in turn. Show and Hide merely
 * set up a run through Begin; each update then moves `lerp`, and UpdateComponents turns it into
 * position, colours and outline. The component disables itself once at rest, and Begin enables it
 * again.
 */
#include "ui/menu/UI_Button.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "services/util/Tween.h"
#include "services/util/Yields.h"

using enum UI_Button::ButtonState;

void UI_Button::Describe(engine::Type<UI_Button>& type) {
  type.Required("rect_button", &UI_Button::rect_button)
      .Field("button", &UI_Button::button)
      .Required("shadow", &UI_Button::shadow)
      .Required("outline", &UI_Button::outline)
      .Required("text", &UI_Button::text)
      .Required("img_background", &UI_Button::img_background)
      .Field("currentState", &UI_Button::currentState)
      .Field("duration_show", &UI_Button::duration_show)
      .Field("duration_hide", &UI_Button::duration_hide)
      .Field("position_normal", &UI_Button::position_normal)
      .Field("position_disabled", &UI_Button::position_disabled)
      .Field("outlineSize", &UI_Button::outlineSize)
      .Field("color_bg", &UI_Button::color_bg)
      .Field("color_text", &UI_Button::color_text)
      .Action("Show", &UI_Button::Show)
      .Action("Hide", &UI_Button::Hide);
}
ENGINE_COMPONENT(UI_Button);

void UI_Button::OnStart() {
  // Fits width and height to the label once; a text that changes later isn't measured again here.
  for (const int axis : {0, 1}) rect_button->SetSize(axis, engine::Layout::Measure(text->box(), axis).preferred);
}

void UI_Button::Show() {
  // Only the way that is left takes time: turned round at a `lerp` of 0.25, showing takes 0.75 *
  // 0.2 = 0.15 seconds. A button that is shown or on its way there ignores the call.
  if (currentState == HIDING || currentState == TO_HIDE) Begin(TO_SHOW, (1 - lerp) * duration_show);
}

void UI_Button::Hide() {
  if (currentState == SHOWING || currentState == TO_SHOW) Begin(TO_HIDE, lerp * duration_hide);
}

void UI_Button::Begin(ButtonState state, float duration) {
  currentState = state;
  currentDuration_ = duration;
  currentTime_ = 0;
  // Starting from where the button is now avoids a jump when it turns round half way.
  lerpOnStart_ = lerp;
  SetEnabled(true);
}

void UI_Button::UpdateAnimation() {
  const bool towardsShown = currentState == SHOWING || currentState == TO_SHOW;
  const bool atRest = currentState == SHOWING || currentState == HIDING;
  // At rest, `lerp` goes straight to its end, so a button set up as HIDING is put at 0 by its
  // first update.
  const float t = atRest ? 1 : StepTween(currentTime_, currentDuration_, engine::Time::unscaledDelta());
  lerp = engine::Lerp(lerpOnStart_, towardsShown ? 1.f : 0.f, t);
  if (t >= 1) currentState = towardsShown ? SHOWING : HIDING;
  // `atRest` was read before the state changed, so this happens one update after the movement
  // ends.
  if (atRest) SetEnabled(false);
  UpdateComponents(lerp);
}

void UI_Button::UpdateComponents(float lerpFactor) {
  // Stays 0 up to the middle: at 0.75 it is 0.5, so an outline of size 5 is offset by 2.5 and the
  // label is half faded in, over a background already at its full alpha.
  const float secondHalf = engine::InverseLerp(0.5f, 1, lerpFactor);
  rect_button->SetAnchoredPosition(engine::Lerp(position_disabled, position_normal, lerpFactor));
  img_background->color = color_bg.WithAlpha(engine::Clamp01(2 * lerpFactor));
  shadow->SetEnabled(lerpFactor >= 0.5f);
  outline->SetEnabled(lerpFactor >= 0.5f);
  outline->offset = engine::Vec2(secondHalf * outlineSize);
  text->color = color_text.WithAlpha(secondHalf);
}

void UI_ButtonList::Describe(engine::Type<UI_ButtonList>& type) {
  type.Required("buttons", &UI_ButtonList::buttons)
      .Action("Show", &UI_ButtonList::Show)
      .Action("Hide", &UI_ButtonList::Hide);
}
ENGINE_COMPONENT(UI_ButtonList);

engine::Sequence UI_ButtonList::_InTurn(void (UI_Button::*change)()) {
  for (const engine::Ref<UI_Button> button : buttons) {
    // Inactive buttons are passed over without a wait, so they leave no gap.
    if (!button->object().active()) continue;
    ((*button).*change)();
    co_await engine::WaitSeconds(0.05f);
  }
  // The last button has only just set off, so whoever awaits the sequence is held a little longer.
  co_await Yields::WaitFor0_2Sec;
}
