/*
 * Scales a window up from nothing and back down again, as coroutines that derived popups await.
 * Input is shut off during both moves, and the canvas stays enabled from the start of the first to
 * the end of the second.
 */
#include "ui/popups/Popup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "services/sound/SFX.h"
#include "services/util/Ease.h"

using namespace engine;

void Popup::Describe(Type<Popup>& type) {
  type.Required("selfRect", &Popup::selfRect)
      .Required("canvasGroup", &Popup::canvasGroup)
      .Required("selfCanvas", &Popup::selfCanvas)
      .Field("SFX_OnOpen", &Popup::SFX_OnOpen);
}

Sequence Popup::_PopIn(Ref<Object> firstSelection) {
  Selection::Select(nullptr);
  canvasGroup->interactable = false;
  selfCanvas->SetEnabled(true);
  // OutBack runs past 1 before it settles, so the window briefly grows beyond full size.
  co_await OverRealTime(appearDuration, [this](float t) { selfRect->SetLocalScale(Vec3(Ease::OutBack(t))); });
  selfRect->SetLocalScale(Vec3(1));
  canvasGroup->interactable = true;
  Selection::Select(firstSelection.get());
}

Sequence Popup::_PopOut() {
  Selection::Select(nullptr);
  canvasGroup->interactable = false;
  // InBack first dips below 0, so the window swells a little before it shrinks away.
  co_await OverRealTime(appearDuration, [this](float t) { selfRect->SetLocalScale(Vec3(1 - Ease::InBack(t))); });
  selfCanvas->SetEnabled(false);
}
