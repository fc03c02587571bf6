/*
 * Moves one card to a given height and, on request, fades it out. SetText rebuilds the layout, so
 * GetVertSize is current when a caller works out the target for LaunchCapsule. Sliding and fading
 * are separate flags and may overlap; the component stays enabled until Disable, which the end of
 * a fade calls.
 */
#include "ui/hud/NotificationsCapsule.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

void NotificationsCapsule::Describe(Type<NotificationsCapsule>& type) {
  type.Required("selfRect", &NotificationsCapsule::selfRect)
      .Required("textCom", &NotificationsCapsule::textCom)
      .Required("canvasGroup", &NotificationsCapsule::canvasGroup)
      .Required("autoTitle", &NotificationsCapsule::autoTitle)
      .Required("autoText", &NotificationsCapsule::autoText)
      .Field("Duration", &NotificationsCapsule::Duration);
}
ENGINE_COMPONENT(NotificationsCapsule);

void NotificationsCapsule::SetText(const NotificationsManager::NotificationMessage& message) {
  autoTitle->text.As<Component>()->SetEnabled(message.WithTitle);
  message.Show(*autoTitle, *autoText);
  Refresh();
}

void NotificationsCapsule::Refresh() { Layout::Rebuild(*selfRect); }

float NotificationsCapsule::GetVertSize() const { return selfRect->size().y; }

void NotificationsCapsule::LaunchCapsule(Vec2 target) {
  isMoving = true;
  // A card that is relaunched in mid-fade drops the fade and returns to full alpha.
  isFading = false;
  CurrentTime = 0;
  startPosition = selfRect->anchoredPosition();
  targetPosition = target;
  canvasGroup->alpha = 1;
  textCom->SetEnabled(true);
  SetEnabled(true);
}

void NotificationsCapsule::OnUpdate() {
  if (isMoving) {
    const float t = StepTween(CurrentTime, Duration, Time::delta());
    // The frame with t = 1 still sets the position below, so the card ends on its target height.
    isMoving = t < 1;
    selfRect->SetAnchoredPosition({startPosition.x, Lerp(startPosition.y, targetPosition.y, Ease::OutQuart(t))});
  }
  if (isFading) {
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, 0, 5 * Time::delta());
    // MoveTowards stops exactly on 0, so the comparison holds; at 5 per second a full fade takes
    // 0.2 seconds.
    if (canvasGroup->alpha == 0) Disable();
  }
}
