#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class Canvas;
class CanvasGroup;
}  // namespace engine

class UI_PauseMenu;
class UI_PauseMenu_Popup;

/// One page of a menu. Its box, canvas, group and manager are those on or above its object, unless content names
/// others.
class UI_MenuPanel : public engine::Component {
 public:
  static void Describe(engine::Type<UI_MenuPanel>& type);

  /// The manager calls it every frame while the panel rests.
  void PanelUpdate();
  void ForceSelectObject(engine::Ref<engine::Object> target);
  /// Gates the buttons and the back button.
  bool interactable() const;
  void SetInteractable(bool interactable);
  /// Keeps the panel locked for as long as the sequence runs.
  engine::Sequence _LockedDuring(engine::Sequence sequence);

  engine::Ref<UI_PauseMenu> manager;
  engine::Ref<engine::Object> toSelectFirst;
  engine::Ref<engine::Box> selfRect;  ///< Its width is how far it slides.
  engine::Ref<engine::Canvas> selfCanvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Signal<> OnPreEnableEvent;  ///< A switch to this panel begins.
  engine::Signal<> OnDisableEvent;    ///< A switch away from it begins.
  engine::Signal<> OnBackButton;
  bool allowBackButton = false;
  engine::Ref<UI_MenuPanel> panelOnBack;
  int panelOnBack_position = -1;

 protected:
  virtual void CustomPanelUpdate() {}
  /// Locks the panel and asks a yes or no question. Yes runs `onYes` and leaves the panel locked.
  engine::Sequence _Confirm(engine::Ref<UI_PauseMenu_Popup> popup, std::string questionID,
                            engine::Callback<void()> onYes);

 private:
  void OnCreate() final;
};
