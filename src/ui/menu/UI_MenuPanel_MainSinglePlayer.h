#pragma once

#include "ui/menu/UI_MenuPanel.h"

namespace engine {
class Text;
}

class SceneSO;
class TrophyViewer;

/// The pause menu's first panel. It leads to the objectives, or in co-op to the levels, and out of a scene that has
/// a way out.
class UI_MenuPanel_MainSinglePlayer : public UI_MenuPanel {
 public:
  static void Describe(engine::Type<UI_MenuPanel_MainSinglePlayer>& type);

  /// Always hides it: the way to the trophies is the title.
  void CheckForTrophiesButton();
  void LaunchTrophies();
  /// Asks, then goes back to the title without saving.
  void CheckForQuit() { StartSequence(_CheckForQuit()); }
  void CloseMenu();
  /// Goes to the scene's `LevelSpecific::leaveFromPause`, without saving.
  void Leave();

  engine::AssetPtr<SceneSO> scene_titleScreen;
  engine::Ref<UI_PauseMenu_Popup> popup;
  engine::Ref<engine::Object> button_lvlSelection, button_objectives, button_trophies;
  engine::Ref<engine::Object> button_leave;  ///< Shown where the scene has a way out.
  engine::Ref<TrophyViewer> trophies;
  bool allowLastSaveInfo = false;
  engine::Ref<engine::Object> GO_lastSave;
  engine::Ref<engine::Text> text_lastSaveDate;

 private:
  void OnStart() override;
  engine::Sequence _CheckForQuit();
  void ShowLastSave();
  void QuitToTitle();
};
