#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class AutoText_UI;
class NotificationUI;
class dialogueSO;
class staticDialSO;

/// Queues banners and shows them one at a time, never during a scene transition.
class NotificationsManager : public engine::Component {
 public:
  struct NotificationMessage {
    /// Fills in the two texts; leaves the title alone if there is none.
    void Show(AutoText_UI& title, AutoText_UI& text) const;

    std::string TitleID;
    bool WithTitle = false;
    std::string TextID;
    engine::AssetPtr<dialogueSO> DialogueSheet;  ///< One of these two is set.
    engine::AssetPtr<staticDialSO> StaticDialogueSheet;
  };

  static inline engine::Ref<NotificationsManager> S;
  static void Describe(engine::Type<NotificationsManager>& type);

  void AddNotification(std::string textID, engine::AssetPtr<dialogueSO> sheet);
  void AddNotification(std::string TitleID, std::string TextID, engine::AssetPtr<dialogueSO> sheet);
  void AddNotification(std::string textID, engine::AssetPtr<staticDialSO> sheet);
  void AddNotification(std::string TitleID, std::string TextID, engine::AssetPtr<staticDialSO> sheet);
  /// Whole seconds to read a text.
  static int WordsToSec(std::string_view text);

  engine::Ref<NotificationUI> notificationUI;
  std::deque<NotificationMessage> MessageQueue;

 private:
  void OnCreate() override { S = this; }
  /// Also folds the banner away while the pause menu or a window that stops the game is open: the menu's bunting and
  /// the windows' cards hang where the banner is.
  void OnUpdate() override;
  void Post(NotificationMessage message);
};
