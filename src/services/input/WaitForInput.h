#pragma once

#include <array>
#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Controller;
class Text;
}  // namespace engine
class AutoText_UI;
class SceneSO;
class SFX_Object;

/// The window in which players take their controllers by pressing a button. It counts as an open menu, runs in unscaled
/// time, and in co-op stops the game's clock.
class WaitForInput : public engine::Component {
 public:
  enum class ControlType { NONE, KEYBOARD, GAMEPAD };

  /// One player's half of the window.
  struct Column {
    static void Describe(engine::Type<Column>& type);

    engine::Ref<engine::Animator> animator;
    engine::Ref<AutoText_UI> autoText;
    engine::Ref<engine::Text> text_hardware;
    engine::Ref<engine::CanvasGroup> canvasGroup;
  };

  static void Describe(engine::Type<WaitForInput>& type);
  /// Whether the run has such a window, and it is up.
  static bool IsOpen();

  /// With `launchedFromPause` the window waits for the pause to end. While it runs, these only interrupt it.
  void LaunchApplet_SinglePlayer(bool launchedFromPause);
  void LaunchApplet_MultiPlayer(bool launchedFromPause);
  /// Makes a running co-op assignment start again.
  void Interrupt(bool waitForPauseToEnd);
  void SetControlsIcon(int playerID, ControlType controlType, bool forceInstant);
  void Transition_FromSingleToMulti();
  void Transition_FromMultiToSingle();

  std::array<Column, 2> columns;
  engine::Ref<AutoText_UI> autoText_title;
  engine::Ref<engine::Object> GO_LuluColumn;
  engine::Ref<engine::Canvas> selfCanvas;
  engine::Ref<engine::Transform> rect_window;
  engine::Ref<engine::Object> button_quit, button_resume;
  engine::Ref<engine::Object> go_atLeast;  ///< Asks for at least one controller.
  engine::AssetPtr<SFX_Object> SFX_OnOpen, SFX_OnOK, SFX_OnSubmit;
  engine::AssetPtr<SceneSO> scene_titleScreen;
  ControlType P1_Controls = ControlType::NONE;
  bool isRunning = false;  ///< From a launch until the window begins to close.
  bool isClosing = false;

 private:
  void Launch(bool launchedFromPause, bool coop);
  engine::Sequence _Run(bool coop);
  engine::Sequence _Open();
  engine::Sequence _Close();
  void SetUpWindow(const std::string& titleID, bool coop);
  void ClearColumns(bool forceInstant);
  void Ask(int playerID);
  void ShowDevice(int playerID, const engine::Controller& device);
  void GiveDevice(int playerID, engine::Controller& device);

  engine::Sequence _SinglePlayer();
  engine::Sequence _MultiPlayer();
  void RestartAssignment();
  engine::Sequence _AssignFirstPlayer();
  engine::Sequence _AssignSecondPlayer();
  engine::Sequence _Confirm();
  void RefreshHint();
  void QuitToTitle();

  bool shouldReset = false;
  bool waitForPauseToEnd = false;
  bool hasQuit_ = false;
};
