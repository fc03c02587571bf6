/*
 * Drives the bar through its states in unscaled time, so a stopped game clock does not hold it up.
 * While loading, the fill eases towards the reported completion. SetAsComplete sends it on to
 * full, and after that, or directly after Close, it flattens, raises isFullyDone and disables
 * itself.
 */
#include "ui/hud/UI_LoadingBar.h"

#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void UI_LoadingBar::Describe(Type<UI_LoadingBar>& type) {
  type.Required("wrapper", &UI_LoadingBar::wrapper)
      .Required("img", &UI_LoadingBar::img)
      .Required("imgRect", &UI_LoadingBar::imgRect)
      .Field("close_duration", &UI_LoadingBar::close_duration);
}
ENGINE_COMPONENT(UI_LoadingBar);

void UI_LoadingBar::Launch() {
  imgRect->SetLocalScale({0, 1, 1});
  isFullyDone = false;
  completion = lerpedCompletion = 0;
  wrapper->SetActive(true);
  SetEnabled(true);
}

void UI_LoadingBar::SetAsComplete() {
  completion = 1;
  currentState = loadingState::TO_DONE;
  SetEnabled(true);
}

void UI_LoadingBar::Close() {
  currentState = loadingState::DONE;
  SetEnabled(true);
}

void UI_LoadingBar::OnUpdate() {
  if (currentState == loadingState::DONE) return Flatten();
  if (currentState == loadingState::LOADING) {
    lerpedCompletion = Lerp(lerpedCompletion, completion, Time::unscaledDelta() * 5);
  } else {
    // A steady rate lands exactly on 1, which the test below needs; from 0.2 it takes 0.1 seconds.
    lerpedCompletion = MoveTowards(lerpedCompletion, 1, Time::unscaledDelta() * 8);
    if (lerpedCompletion == 1) currentState = loadingState::DONE;
  }
  imgRect->SetLocalScale({lerpedCompletion, 1, 1});
}

void UI_LoadingBar::Flatten() {
  const float t = StepTween(close_currentTime, close_duration, Time::unscaledDelta());
  // The x scale is full here, so closing early widens the fill at once.
  imgRect->SetLocalScale({1, 1 - Clamp01(Ease::OutCubic(t)), 1});
  if (t < 1) return;
  isFullyDone = true;
  img->SetEnabled(false);
  SetEnabled(false);
}
