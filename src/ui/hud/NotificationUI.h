#pragma once

#include "ui/hud/NotificationsManager.h"

namespace engine {
class Box;
class Text;
class Image;
}  // namespace engine

/// The banner: it unfolds, stays and folds away. It is enabled exactly while it is on screen.
class NotificationUI : public engine::Component {
 public:
  enum class UpdateState { SHOWING, PAUSING, HIDING, RESTING };

  static void Describe(engine::Type<NotificationUI>& type);

  void SetText(const NotificationsManager::NotificationMessage& message);
  void Launch();

  engine::Ref<engine::Image> img_background;
  engine::Ref<engine::Box> rect_background, rect_title, rect_description;
  engine::Ref<engine::Text> le_title, le_description;
  engine::Ref<AutoText_UI> autoTitle, autoText;
  float heightPadding = 10;
  float pauseDuration = 3.5f;
  UpdateState currentState = UpdateState::RESTING;

 private:
  void OnUpdate() override;
  /// The share of the state that is over, before this frame's time is added.
  float Advance(float duration, UpdateState next);
  /// At `slide` -1 the texts wait on their own sides, at 1 they have left by the other.
  void Pose(float unfolded, float slide);
  void SetShown(bool shown);

  float currentTime = 0;
};
