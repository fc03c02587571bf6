/*
 * Runs the pause menu's first page: picks the buttons that suit the play mode and scene, and
 * carries out the ways back to the game, to another scene or to the title. Quitting is the one
 * exit that asks first; it shows the date of the last save beside the question where that makes
 * sense. Both exits that change scene end the pause before they start the transition.
 */
#include "ui/menu/UI_MenuPanel_MainSinglePlayer.h"

#include <fmt/chrono.h>

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PauseManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/inventory/TrophyViewer.h"
#include "ui/popups/UI_PauseMenu_Popup.h"

using Panel = UI_MenuPanel_MainSinglePlayer;

void Panel::Describe(engine::Type<Panel>& type) {
  type.Base<UI_MenuPanel>()
      .Required("scene_titleScreen", &Panel::scene_titleScreen)
      .Required("popup", &Panel::popup)
      .Required("button_lvlSelection", &Panel::button_lvlSelection)
      .Required("button_objectives", &Panel::button_objectives)
      .Field("button_trophies", &Panel::button_trophies)
      .Field("button_leave", &Panel::button_leave)
      .Field("trophies", &Panel::trophies)
      .Field("allowLastSaveInfo", &Panel::allowLastSaveInfo)
      .Required("GO_lastSave", &Panel::GO_lastSave)
      .Required("text_lastSaveDate", &Panel::text_lastSaveDate)
      .Action("CheckForTrophiesButton", &Panel::CheckForTrophiesButton)
      .Action("LaunchTrophies", &Panel::LaunchTrophies)
      .Action("CheckForQuit", &Panel::CheckForQuit)
      .Action("CloseMenu", &Panel::CloseMenu)
      .Action("Leave", &Panel::Leave);
}
ENGINE_COMPONENT(UI_MenuPanel_MainSinglePlayer);

void Panel::OnStart() {
  const bool coop = GameManager::CurrentPlayMode == PlayMode::COOP;
  button_lvlSelection->SetActive(coop);
  button_objectives->SetActive(!coop);
  // An empty `leaveFromPause` hides the button, and `Leave` counts on that: it uses the scene
  // without a check.
  if (button_leave) button_leave->SetActive(LevelSpecific::S && LevelSpecific::S->leaveFromPause);
}

void Panel::CheckForTrophiesButton() { button_trophies->SetActive(false); }

void Panel::LaunchTrophies() { StartSequence(_LockedDuring(trophies->_Launch())); }

void Panel::CloseMenu() { PauseManager::S->Unpause(); }

engine::Sequence Panel::_CheckForQuit() {
  ShowLastSave();
  // On yes, `QuitToTitle` runs inside this await, so the save info is hidden after either answer.
  co_await _Confirm(popup, "warning_backMenu", [this] { QuitToTitle(); });
  GO_lastSave->SetActive(false);
}

void Panel::ShowLastSave() {
  // If one of the three fails, the slot isn't read and the old text stays, hidden.
  const bool shown = allowLastSaveInfo && GameManager::CurrentPlayMode != PlayMode::COOP && SlotManager::S;
  GO_lastSave->SetActive(shown);
  if (!shown) return;
  const std::time_t saved = GameManager::CurrentSlot().DateTime;
  std::tm local{};
  // `localtime_r` fills `local` and returns null for a time it can't convert, which leaves the
  // text empty.
  text_lastSaveDate->text = localtime_r(&saved, &local) ? fmt::format("{:%Y/%m/%d %H:%M:%S}", local) : "";
}

void Panel::Leave() {
  // The pause ends first because the transition runs on the game's clock.
  PauseManager::S->Unpause();
  TransitionModule::S->SceneTransition_Smooth(LevelSpecific::S->leaveFromPause, false);
}

void Panel::QuitToTitle() {
  PauseManager::S->Unpause();
  // A scene may have no `LevelSpecific`, or one without Bobo; the way to the title works in both
  // cases.
  if (LevelSpecific::S && LevelSpecific::S->Bobo) LevelSpecific::S->Bobo->CustomBehavior(nullptr);
  TransitionModule::S->SceneTransition_Smooth(scene_titleScreen, false);
}
