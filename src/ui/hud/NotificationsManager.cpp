/*
 * Keeps messages in a first-in, first-out queue and feeds them to one banner. The AddNotification
 * overloads differ in title and kind of sheet and meet in Post, which also enables the component
 * so that OnUpdate runs. An update first shows or hides the canvas, if there is one, and then
 * starts at most one message.
 */
#include "ui/hud/NotificationsManager.h"

#include <sstream>

#include "core/GameManager.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/Type.h"
#include "ui/hud/NotificationUI.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

void NotificationsManager::NotificationMessage::Show(AutoText_UI& title, AutoText_UI& text) const {
  const auto fill = [this](AutoText_UI& target, const std::string& ID) {
    // SetTextID is called with a different type of sheet on each side, so the choice is made here;
    // without a dialogue sheet the static one is passed.
    DialogueSheet ? target.SetTextID(ID, DialogueSheet) : target.SetTextID(ID, StaticDialogueSheet);
  };
  if (WithTitle) fill(title, TitleID);
  fill(text, TextID);
}

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
  type.Order(Tier::Managers).Required("notificationUI", &NotificationsManager::notificationUI);
}
ENGINE_COMPONENT(NotificationsManager);

void NotificationsManager::AddNotification(std::string textID, AssetPtr<dialogueSO> sheet) {
  Post({"", false, std::move(textID), std::move(sheet), nullptr});
}

void NotificationsManager::AddNotification(std::string TitleID, std::string TextID, AssetPtr<dialogueSO> sheet) {
  Post({std::move(TitleID), true, std::move(TextID), std::move(sheet), nullptr});
}

void NotificationsManager::AddNotification(std::string textID, AssetPtr<staticDialSO> sheet) {
  Post({"", false, std::move(textID), nullptr, std::move(sheet)});
}

void NotificationsManager::AddNotification(std::string TitleID, std::string TextID, AssetPtr<staticDialSO> sheet) {
  Post({std::move(TitleID), true, std::move(TextID), nullptr, std::move(sheet)});
}

void NotificationsManager::Post(NotificationMessage message) {
  MessageQueue.push_back(std::move(message));
  SetEnabled(true);
}

int NotificationsManager::WordsToSec(std::string_view text) {
  std::istringstream stream{std::string(text)};
  int words = 0;
  for (std::string word; stream >> word;) ++words;
  // Allows 0.6 seconds a word and rounds up: 4 words give 2.4, so 3 seconds, and an empty text
  // gives 0.
  return CeilToInt(0.6f * static_cast<float>(words));
}

void NotificationsManager::OnUpdate() {
  const bool covered = GameManager::isPausing || GameManager::OpenedMenu > 0;
  if (Canvas* canvas = object().Get<Canvas>()) canvas->SetEnabled(!covered);
  // The banner stays enabled for as long as it is on screen, so testing it keeps messages from
  // replacing each other. Whatever has to wait stays in the queue.
  if (covered || MessageQueue.empty() || notificationUI->enabled()) return;
  if (TransitionModule::S && TransitionModule::S->isPlaying) return;
  // Moved out before the pop, which destroys the front element.
  const NotificationMessage message = std::move(MessageQueue.front());
  MessageQueue.pop_front();
  notificationUI->SetText(message);
  notificationUI->Launch();
}
