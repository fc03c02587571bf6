/*
 * Gives the pages of a menu their shared behaviour. The manager drives a page through
 * `PanelUpdate`, which runs the subclass's own update and then reads the back button. The canvas
 * group's `interactable` flag is the one lock: the sequences below close it while something else
 * has the player's attention, and the back button obeys it too.
 */
#include "ui/menu/UI_MenuPanel.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "services/input/InputWorld.h"
#include "ui/menu/UI_PauseMenu.h"
#include "ui/popups/UI_PauseMenu_Popup.h"

void UI_MenuPanel::Describe(engine::Type<UI_MenuPanel>& type) {
  type.Field("manager", &UI_MenuPanel::manager)
      .Field("toSelectFirst", &UI_MenuPanel::toSelectFirst)
      .Field("selfRect", &UI_MenuPanel::selfRect)
      .Field("selfCanvas", &UI_MenuPanel::selfCanvas)
      .Field("canvasGroup", &UI_MenuPanel::canvasGroup)
      .Field("OnPreEnableEvent", &UI_MenuPanel::OnPreEnableEvent)
      .Field("OnDisableEvent", &UI_MenuPanel::OnDisableEvent)
      .Field("OnBackButton", &UI_MenuPanel::OnBackButton)
      .Field("allowBackButton", &UI_MenuPanel::allowBackButton)
      .Field("panelOnBack", &UI_MenuPanel::panelOnBack)
      .Field("panelOnBack_position", &UI_MenuPanel::panelOnBack_position)
      .Action("ForceSelectObject", &UI_MenuPanel::ForceSelectObject);
}
ENGINE_COMPONENT(UI_MenuPanel);

// It is final, so a subclass sets itself up elsewhere, as the panels here do in `OnStart`.
void UI_MenuPanel::OnCreate() {
  if (!manager) manager = object().GetInParent<UI_PauseMenu>();
  if (!selfRect) selfRect = &object().Require<engine::Box>();
  if (!selfCanvas) selfCanvas = &object().Require<engine::Canvas>();
  if (!canvasGroup) canvasGroup = &object().Require<engine::CanvasGroup>();
}

void UI_MenuPanel::PanelUpdate() {
  CustomPanelUpdate();
  // Read after the subclass's update, so a page that locks itself there doesn't also go back on
  // the same frame.
  if (allowBackButton && interactable() && engine::Input::player(0).GetButtonDown(InputWorld::UI_Cancel))
    OnBackButton.Raise();
}

void UI_MenuPanel::ForceSelectObject(engine::Ref<engine::Object> target) { engine::Selection::Select(target.get()); }

bool UI_MenuPanel::interactable() const { return canvasGroup->interactable; }

void UI_MenuPanel::SetInteractable(bool interactable) { canvasGroup->interactable = interactable; }

engine::Sequence UI_MenuPanel::_LockedDuring(engine::Sequence sequence) {
  SetInteractable(false);
  co_await sequence;
  // The lock isn't counted: the panel ends up open even if it was already locked before the call.
  SetInteractable(true);
}

engine::Sequence UI_MenuPanel::_Confirm(engine::Ref<UI_PauseMenu_Popup> popup, std::string questionID,
                                        engine::Callback<void()> onYes) {
  SetInteractable(false);
  co_await popup->_Launch(questionID, "yes", "no");
  // Choice 0 is "yes", the first answer passed. Any other value unlocks the panel.
  popup->lastChoice == 0 ? onYes() : SetInteractable(true);
}
