/*
 * Runs the title's first panel, the adventure panel and the choice of two-player levels. Popups
 * and trophy viewers are started as sequences, while leaving for a scene goes through
 * SceneTransition_Smooth, whose result decides whether the menu stays usable. In the adventure
 * panel, CheckMainStory has to come before ConfirmNewGame: it sets `hasStartedAdventure`, which is
 * false until then, and without it a new game starts with no warning.
 */
#include "ui/menu/TitlePanels.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PauseManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "progress/inventory/TrophiesManager.h"
#include "progress/inventory/TrophyViewer.h"
#include "ui/popups/UI_PauseMenu_Popup.h"

void UI_MenuPanel_Main::Describe(engine::Type<UI_MenuPanel_Main>& type) {
  type.Base<UI_MenuPanel>()
      .Field("button_Trophies", &UI_MenuPanel_Main::button_Trophies)
      .Field("trophiesManager", &UI_MenuPanel_Main::trophiesManager)
      .Required("popup", &UI_MenuPanel_Main::popup)
      .Action("CheckForTrophiesButton", &UI_MenuPanel_Main::CheckForTrophiesButton)
      .Action("LaunchTrophies", &UI_MenuPanel_Main::LaunchTrophies)
      .Action("CheckForQuit", &UI_MenuPanel_Main::CheckForQuit)
      .Action("CheckForSwitchQuit", &UI_MenuPanel_Main::CheckForSwitchQuit);
}
ENGINE_COMPONENT(UI_MenuPanel_Main);

void UI_MenuPanel_Main::CheckForTrophiesButton() { button_Trophies->SetActive(false); }

void UI_MenuPanel_Main::LaunchTrophies() { StartSequence(_LockedDuring(trophiesManager->_Launch())); }

void UI_MenuPanel_Main::CheckForQuit() {
  // Quitting is handed over as a callback, so nothing ends at the moment the button is pressed.
  StartSequence(_Confirm(popup, "warning_quitGame", [] { engine::Engine::current().Quit(); }));
}

void UI_MenuPanel_Aventure::Describe(engine::Type<UI_MenuPanel_Aventure>& type) {
  using Panel = UI_MenuPanel_Aventure;
  type.Base<UI_MenuPanel>()
      .Required("popup", &Panel::popup)
      .Required("adventure_firstScene", &Panel::adventure_firstScene)
      .Required("button_continue", &Panel::button_continue)
      .Required("button_newGame", &Panel::button_newGame)
      .Field("trophyViewer", &Panel::trophyViewer)
      .Action("CheckMainStory", &Panel::CheckMainStory)
      .Action("ConfirmNewGame", &Panel::ConfirmNewGame)
      .Action("StartNewGame", &Panel::StartNewGame)
      .Action("ContinueGame", &Panel::ContinueGame)
      .Action("LaunchTrophies", &Panel::LaunchTrophies);
}
ENGINE_COMPONENT(UI_MenuPanel_Aventure);

void UI_MenuPanel_Aventure::CheckMainStory() {
  // The slot is read on the first call alone; later calls apply the remembered answer to the
  // buttons again.
  if (!std::exchange(hasCheckedForAdventure_, true)) {
    const Slot& slot = GameManager::CurrentSlot();
    // It takes an existing slot, a last scene in the current one and a story index that isn't
    // negative. An index of 0 already counts as started.
    hasStartedAdventure = !Slot::GetAvailableSlots().empty() && !slot.LastScene.empty() && slot.MainStoryIndex >= 0;
  }
  button_continue->SetActive(hasStartedAdventure);
  // The first selection follows the same answer, so that it doesn't land on the hidden continue
  // button.
  toSelectFirst = hasStartedAdventure ? button_continue : button_newGame;
}

void UI_MenuPanel_Aventure::ConfirmNewGame() {
  if (!hasStartedAdventure) return StartNewGame();
  StartSequence(_Confirm(popup, "warning_newGame", [this] { StartNewGame(); }));
}

void UI_MenuPanel_Aventure::StartNewGame() {
  // Asks nothing, so a caller that might destroy a saved adventure should go through
  // ConfirmNewGame. The slot and the trophies are cleared before the transition is requested, so
  // that the first scene doesn't begin with the old progress.
  GameManager::CurrentSlot().Delete();
  TrophiesManager::S().ResetAll();
  LeaveFor(adventure_firstScene->SceneName);
}

void UI_MenuPanel_Aventure::ContinueGame() {
  const std::string& scene = GameManager::CurrentSlot().LastScene;
  // A negative index means that there is no scene of that name. The save is then left as it is and
  // the player stays in the menu.
  if (engine::Scenes::IndexOf(scene) >= 0) return LeaveFor(scene);
  // An older or newer version of the game may have saved in a place that this one lacks.
  engine::Log::Warning("The save stops in '{}', which this version of the game lacks", scene);
  StartSequence(_SayTheSaveIsFromAnotherVersion());
}

engine::Sequence UI_MenuPanel_Aventure::_SayTheSaveIsFromAnotherVersion() {
  co_await _LockedDuring(popup->_Launch("warning_saveFromAnotherVersion", "gotIt"));
  // Runs only after the popup's sequence has ended, and puts the player back on the button that
  // was pressed.
  engine::Selection::Select(button_continue.get());
}

void UI_MenuPanel_Aventure::LeaveFor(const std::string& sceneName) {
  // Set before the transition is requested, so that the flag is already there when the next scene
  // starts.
  GameManager::ComingFromTitleScreen = true;
  // A change that is dropped must not leave the menu dead.
  SetInteractable(!TransitionModule::S->SceneTransition_Smooth(sceneName, false));
}

void UI_MenuPanel_Aventure::LaunchTrophies() { StartSequence(_LockedDuring(trophyViewer->_Launch())); }

void UI_MenuPanel_Coop::Coop_Level::Describe(engine::Type<Coop_Level>& type) {
  type.Required("sceneAsset", &Coop_Level::sceneAsset).Required("screenshot", &Coop_Level::screenshot);
}

void UI_MenuPanel_Coop::Describe(engine::Type<UI_MenuPanel_Coop>& type) {
  using Panel = UI_MenuPanel_Coop;
  type.Base<UI_MenuPanel>()
      .Field("Levels", &Panel::Levels)
      .Required("Screenshot_Image", &Panel::Screenshot_Image)
      .Field("lulu", &Panel::lulu)
      .Field("lulu_origin", &Panel::lulu_origin)
      .Field("closePauseMenu", &Panel::closePauseMenu)
      .Action("LaunchLulu", &Panel::LaunchLulu)
      .Action("StopLulu", &Panel::StopLulu)
      .Action("OnButtonSelected", &Panel::OnButtonSelected)
      .Action("GoToLevel", &Panel::GoToLevel);
}
ENGINE_COMPONENT(UI_MenuPanel_Coop);

void UI_MenuPanel_Coop::LaunchLulu() { lulu->BehaviorStart_Wander(); }

void UI_MenuPanel_Coop::StopLulu() { lulu->WalkTo(lulu_origin, direction::none); }

// The index is the button's place in Levels; at() throws for one that has no level.
void UI_MenuPanel_Coop::OnButtonSelected(int index) { Screenshot_Image->sprite = Levels.at(index).screenshot; }

void UI_MenuPanel_Coop::GoToLevel(int index) {
  if (closePauseMenu) PauseManager::S->Unpause();
  // Neither the level's object nor its two characters need exist, so each is checked before its
  // behaviour is replaced with none.
  if (closePauseMenu && LevelSpecific::S) {
    for (const auto& body : {LevelSpecific::S->Bobo, LevelSpecific::S->Lulu}) {
      if (body) body->CustomBehavior(nullptr);
    }
  }
  // Done on both paths, from the title and from a pause menu. It follows Unpause, so that 1 is the
  // scale that stands whatever was set before.
  engine::Time::SetScale(1);
  SetInteractable(!TransitionModule::S->SceneTransition_Smooth(Levels.at(index).sceneAsset, false));
}
