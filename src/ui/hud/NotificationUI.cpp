/*
 * Plays the banner as a small state machine. SetText must come before Launch, which sizes the
 * background from the texts, starts SHOWING and enables the component; OnUpdate then passes
 * through PAUSING and HIDING to RESTING, which switches it off. Advance does the timing and the
 * state changes, and Pose turns progress into a picture.
 */
#include "ui/hud/NotificationUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

namespace {
constexpr float foldDuration = 0.5f;
}

void NotificationUI::Describe(Type<NotificationUI>& type) {
  type.Required("img_background", &NotificationUI::img_background)
      .Required("rect_background", &NotificationUI::rect_background)
      .Required("rect_title", &NotificationUI::rect_title)
      .Required("rect_description", &NotificationUI::rect_description)
      .Required("le_title", &NotificationUI::le_title)
      .Required("le_description", &NotificationUI::le_description)
      .Required("autoTitle", &NotificationUI::autoTitle)
      .Required("autoText", &NotificationUI::autoText)
      .Field("heightPadding", &NotificationUI::heightPadding)
      .Field("pauseDuration", &NotificationUI::pauseDuration);
}
ENGINE_COMPONENT(NotificationUI);

void NotificationUI::SetText(const NotificationsManager::NotificationMessage& message) {
  le_title->SetEnabled(message.WithTitle);
  // SetShown enables the title again, so the object's active flag is what remembers that there is
  // no title; Launch reads it to leave out the height.
  le_title->object().SetActive(message.WithTitle);
  message.Show(*autoTitle, *autoText);
}

void NotificationUI::Launch() {
  const float titleHeight = le_title->object().activeSelf() ? le_title->preferredHeight() : 0;
  rect_background->SetSize(1, titleHeight + le_description->preferredHeight() + heightPadding);
  Pose(0, -1);
  currentState = UpdateState::SHOWING;
  currentTime = 0;
  SetShown(true);
}

void NotificationUI::OnUpdate() {
  switch (currentState) {
    case UpdateState::SHOWING: {
      const float t = Advance(foldDuration, UpdateState::PAUSING);
      // Runs from Pose(0, -1) at t = 0 to Pose(1, 0) at t = 1, the pose that the pause holds.
      return Pose(Ease::OutBack(t), Ease::OutQuart(t) - 1);
    }
    case UpdateState::PAUSING:
      Advance(pauseDuration, UpdateState::HIDING);
      return;
    case UpdateState::HIDING: {
      const float t = Advance(foldDuration, UpdateState::RESTING);
      return Pose(1 - Ease::InBack(t), Ease::InQuart(t));
    }
    case UpdateState::RESTING:
      return SetShown(false);
  }
}

float NotificationUI::Advance(float duration, UpdateState next) {
  const float t = StepTween(currentTime, duration, Time::delta());
  // The state changes on the frame that returns 1, so the caller still draws the end pose before
  // the next state begins.
  if (t >= 1) {
    currentState = next;
    currentTime = 0;
  }
  return t;
}

void NotificationUI::Pose(float unfolded, float slide) {
  rect_background->transform().SetLocalScale({1, unfolded, 1});
  // With both texts 200 wide, a slide of -1 puts the title at -200 and the description at 200; 0
  // brings both to 0.
  rect_title->SetAnchoredPosition({rect_title->size().x * slide, 0});
  rect_description->SetAnchoredPosition({-rect_description->size().x * slide, 0});
}

void NotificationUI::SetShown(bool shown) {
  img_background->SetEnabled(shown);
  le_title->SetEnabled(shown);
  le_description->SetEnabled(shown);
  SetEnabled(shown);
}
