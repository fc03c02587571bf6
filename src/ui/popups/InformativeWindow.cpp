/*
 * Opens, shakes and closes a message window. Opening freezes game time, counts the window in
 * GameManager::OpenedMenu and starts the shake; OnUpdate then plays the shake to its end before it
 * reads the closing button. The component's enabled flag doubles as the open state, so the count
 * goes up and down once per opening.
 */
#include "ui/popups/InformativeWindow.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void InformativeWindow::Describe(Type<InformativeWindow>& type) {
  type.Required("selfRect", &InformativeWindow::selfRect)
      .Required("selfObject", &InformativeWindow::selfObject)
      .Required("TitleObject", &InformativeWindow::TitleObject)
      .Required("SeparatorObject", &InformativeWindow::SeparatorObject)
      .Required("Text_Title", &InformativeWindow::Text_Title)
      .Required("Text_Description", &InformativeWindow::Text_Description)
      .Field("ShakeDuration", &InformativeWindow::ShakeDuration)
      .Required("DesiredInput", &InformativeWindow::DesiredInput)
      .Field("PlayerID", &InformativeWindow::PlayerID)
      .Action("CloseIt", &InformativeWindow::CloseIt);
}
ENGINE_COMPONENT(InformativeWindow);

void InformativeWindow::ShowTitle(bool shown) const {
  TitleObject->SetActive(shown);
  SeparatorObject->SetActive(shown);
}

void InformativeWindow::CommonOpen() {
  selfObject->SetActive(true);
  isShaking = true;
  ShakeCurrentTime = 0;
  Time::SetScale(0);
  // A window that is already open only restarts its shake. Counting it again would leave
  // OpenedMenu too high, since CloseIt lowers it once.
  if (enabled()) return;
  SetEnabled(true);
  ++GameManager::OpenedMenu;
}

void InformativeWindow::CloseIt() {
  // Without this check a second close would lower OpenedMenu again and restart time that something
  // else may have stopped.
  if (!enabled()) return;
  SetEnabled(false);
  --GameManager::OpenedMenu;
  selfObject->SetActive(false);
  Time::SetScale(1);
}

void InformativeWindow::UpdateShake() {
  // The time scale is 0 while the window is open, so the shake has to step on unscaled time.
  const float t = StepTween(ShakeCurrentTime, ShakeDuration, Time::unscaledDelta());
  isShaking = t < 1;
  // The tilt starts at -25 degrees, swings around upright as the elastic curve overshoots 1, and
  // ends at 0.
  selfRect->SetLocalAngle(-25 * (1 - Ease::OutElastic(t)));
}

void InformativeWindow::OnUpdate() {
  if (isShaking) {
    UpdateShake();
  } else if (GameManager::players(0).GetButtonDown(DesiredInput.Input)) {
    CloseIt();
  }
}
