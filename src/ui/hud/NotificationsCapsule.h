#pragma once

#include "ui/hud/NotificationsManager.h"

namespace engine {
class Box;
class Text;
class CanvasGroup;
}  // namespace engine

/// One message as a card that slides to its place in a stack, and fades.
class NotificationsCapsule : public engine::Component {
 public:
  static void Describe(engine::Type<NotificationsCapsule>& type);

  void SetText(const NotificationsManager::NotificationMessage& message);
  void Refresh();
  float GetVertSize() const;
  /// Only its height changes.
  void LaunchCapsule(engine::Vec2 target);
  void Fade() { isFading = true; }
  void Disable() { SetEnabled(false); }

  engine::Ref<engine::Box> selfRect;
  engine::Ref<engine::Text> textCom;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<AutoText_UI> autoTitle, autoText;
  float Duration = 0.35f;

 private:
  void OnUpdate() override;

  engine::Vec2 startPosition{0}, targetPosition{0};
  float CurrentTime = 0;
  bool isMoving = false;
  bool isFading = false;
};
