#pragma once

#include <vector>

#include "ui/menu/UI_MenuPanel.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Bobo;
class SceneSO;
class TrophyViewer;

/// The title's first panel.
class UI_MenuPanel_Main : public UI_MenuPanel {
 public:
  static void Describe(engine::Type<UI_MenuPanel_Main>& type);

  /// Always hides it: the way to the trophies is the adventure panel.
  void CheckForTrophiesButton();
  void LaunchTrophies();
  void CheckForQuit();
  void CheckForSwitchQuit() {}

  engine::Ref<engine::Object> button_Trophies;
  engine::Ref<TrophyViewer> trophiesManager;
  engine::Ref<UI_PauseMenu_Popup> popup;
};

/// Continues the saved adventure, or starts a new one.
class UI_MenuPanel_Aventure : public UI_MenuPanel {
 public:
  static void Describe(engine::Type<UI_MenuPanel_Aventure>& type);

  /// Offers to continue if there is something to continue.
  void CheckMainStory();
  /// Asks first if a saved adventure would be lost.
  void ConfirmNewGame();
  void StartNewGame();
  /// Or says why it can't.
  void ContinueGame();
  void LaunchTrophies();

  engine::Ref<UI_PauseMenu_Popup> popup;
  engine::AssetPtr<SceneSO> adventure_firstScene;
  engine::Ref<engine::Object> button_continue, button_newGame;
  engine::Ref<TrophyViewer> trophyViewer;
  bool hasStartedAdventure = false;

 private:
  void LeaveFor(const std::string& sceneName);
  engine::Sequence _SayTheSaveIsFromAnotherVersion();

  bool hasCheckedForAdventure_ = false;
};

/// Picks a two-player level, from the title or from the pause menu of another.
class UI_MenuPanel_Coop : public UI_MenuPanel {
 public:
  struct Coop_Level {
    static void Describe(engine::Type<Coop_Level>& type);

    engine::AssetPtr<SceneSO> sceneAsset;
    engine::AssetPtr<engine::Sprite> screenshot;
  };

  static void Describe(engine::Type<UI_MenuPanel_Coop>& type);

  void LaunchLulu();
  void StopLulu();
  void OnButtonSelected(int index);
  void GoToLevel(int index);

  std::vector<Coop_Level> Levels;  ///< In the order of their buttons.
  engine::Ref<engine::Image> Screenshot_Image;
  engine::Ref<Bobo> lulu;
  engine::Ref<engine::Transform> lulu_origin;
  bool closePauseMenu = false;
};
