/*
 * Three switches that are driven by the signals of other switches, to which they subscribe in
 * OnStart. One turns on when its count of active buttons is full, one flips at every push, and one
 * also sets a time limit. In the timed one, the handlers and the countdown sequence work together
 * through isOn: the handler sets it when the count is full, and the sequence checks it each frame
 * to learn that it can stop.
 */
#include "world/switches/ButtonGroups.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "services/util/Timer.h"
#include "world/switches/CapButtons.h"

using namespace engine;

void MultipleButtonsManager::Describe(Type<MultipleButtonsManager>& type) {
  type.Base<BaseButton>().Required("buttons", &MultipleButtonsManager::buttons);
}
ENGINE_COMPONENT(MultipleButtonsManager);

void MultipleButtonsManager::OnStart() {
  ButtonCount = static_cast<int>(buttons.size());
  for (const Ref<BaseButton>& button : buttons) {
    button->Event_ON.Add(this, &MultipleButtonsManager::AddingOne);
    button->Event_OFF.Add(this, &MultipleButtonsManager::RemovingOne);
  }
}

void MultipleButtonsManager::AddingOne(bool instant) {
  ++currentActivatedButton;
  // With three buttons, the third ON takes the count from 2 to 3 and turns this on. A single OFF
  // then turns it off, whatever the others do.
  if (!isOn && currentActivatedButton == ButtonCount) TurnIt_ON(instant);
}

void MultipleButtonsManager::RemovingOne(bool instant) {
  --currentActivatedButton;
  if (isOn) TurnIt_OFF(instant);
}

void MultipleButtons_OnOff::Describe(Type<MultipleButtons_OnOff>& type) {
  type.Base<BaseButton>().Required("buttons", &MultipleButtons_OnOff::buttons);
}
ENGINE_COMPONENT(MultipleButtons_OnOff);

void MultipleButtons_OnOff::OnStart() {
  // Event_OFF is left alone on purpose of the rule: a button that is kicked on and then off flips
  // this switch once, not twice.
  for (const Ref<BaseButton>& button : buttons) button->Event_ON.Add(this, &MultipleButtons_OnOff::Pushed);
}

void TimedButtonsManager::Describe(Type<TimedButtonsManager>& type) {
  type.Base<BaseButton>()
      .Required("buttons", &TimedButtonsManager::buttons)
      .Field("countdown", &TimedButtonsManager::countdown)
      .Required("line", &TimedButtonsManager::line)
      .Field("progressColor", &TimedButtonsManager::progressColor)
      .Field("doneColor", &TimedButtonsManager::doneColor)
      .Field("MaxLine", &TimedButtonsManager::MaxLine);
}
ENGINE_COMPONENT(TimedButtonsManager);

void TimedButtonsManager::OnStart() {
  ButtonCount = static_cast<int>(buttons.size());
  for (const Ref<SingleUseButton>& button : buttons) {
    button->Event_ON.Add(this, &TimedButtonsManager::AddingOne);
    button->Event_OFF.Add(this, &TimedButtonsManager::RemovingOne);
  }
}

void TimedButtonsManager::AddingOne(bool) {
  // The test comes before the increment, so a count of 0 marks the first push of a round.
  if (currentActivatedButton == 0) StartSequence(_Countdown());
  ++currentActivatedButton;
  if (isOn || currentActivatedButton != ButtonCount) return;
  TurnIt_ON(false);
  PaintGauge(doneColor);
}

void TimedButtonsManager::RemovingOne(bool) {
  --currentActivatedButton;
  if (isOn) TurnIt_OFF(false);
}

Sequence TimedButtonsManager::_Countdown() {
  PaintGauge(progressColor);
  const Timer timer{Timer::GetTime(), countdown};
  // The loop ends on success or on time running out, which is why isOn is read again below. With a
  // countdown of 3, after 0.75 seconds the gauge is at 1 - 0.25 = 0.75 of its length.
  while (!isOn && !timer.IsDone()) {
    FillGauge(1 - timer.GetNormalised());
    co_await NextFrame;
  }
  FillGauge(isOn ? 1 : 0);
  if (isOn) {
    PaintGauge(doneColor);
  } else {
    // Resetting a pushed button raises its OFF signal, which lowers the count through RemovingOne.
    // That brings it back to 0, so the next push can start a new countdown. Buttons that weren't
    // pushed ignore the call.
    for (const Ref<SingleUseButton>& button : buttons) button->Reset();
  }
}

// The line needs at least two points, as the second is the moving end. With the default MaxLine, a
// share of 0.5 puts it at x = -0.9.
void TimedButtonsManager::FillGauge(float share) { line->points.at(1) = {MaxLine * share, 0, 0}; }

void TimedButtonsManager::PaintGauge(Color color) { line->colors.stops = {{0, color}}; }
