#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class SFX_Object;
class UI_MenuPanel;
class UI_PauseMenu_ControlsPopup;
class UI_TitleScreen_LogoFade;

/// Slides the panels of the title or of the pause menu in and out, in real time, and runs the one that rests.
/// A direction of 1 brings the new panel in from the right, and -1 from the left.
class UI_PauseMenu : public engine::Component {
 public:
  enum class PauseMenu_State { RESTING, TRANSITION_TO_PANEL, TITLESCREEN_OUT, TITLESCREEN_APPEAR };

  static void Describe(engine::Type<UI_PauseMenu>& type);
  /// Antialiasing and vertical sync.
  static void ApplySettingsFromPersistence();

  void Launch();
  void Open() { SwitchToPanel(firstPanel, -1); }
  /// The run's first visit to the title plays the logo and waits for a key first.
  void LaunchFromTitleScreen();
  void SwitchToPanel(engine::Ref<UI_MenuPanel> panel, int direction);
  void SwitchToPanel(engine::Ref<UI_MenuPanel> panel) { SwitchToPanel(panel, 1); }
  void SwitchToPanelFromBack(engine::Ref<UI_MenuPanel> sourcePanel);
  void LaunchControls();

  engine::Ref<UI_MenuPanel> firstPanel;
  engine::Ref<UI_MenuPanel> currentPanel;  ///< Resting or leaving; none before the first switch has ended.
  bool isTitleScreen = false;
  float transition_duration = 0.45f;
  engine::Ref<engine::AudioSource> titleScreen_music;
  engine::Ref<UI_PauseMenu_ControlsPopup> controlsPopup;
  engine::AssetPtr<SFX_Object> SFX_OnMenuOpen, SFX_OnBack;
  PauseMenu_State currentState = PauseMenu_State::RESTING;
  bool StartWithScene = true;
  engine::Ref<UI_TitleScreen_LogoFade> logoFade;
  engine::Ref<engine::Animator> logo_animator;
  engine::Ref<engine::Object> logo_inputPrompt;
  engine::Ref<engine::Transform> logo_cameraNormalPosition, logo_cameraAnimationPosition;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void UpdateTransition_Normal();
  void UpdateTransition_TitleScreen();
  void OnTransitionEnd(engine::Ref<UI_MenuPanel> panel);
  engine::Sequence _LaunchAppletIfLostInMenu();
  engine::Sequence _LogoAnimation();
  engine::Sequence _PanToMenu();

  engine::Ref<UI_MenuPanel> nextPanel_;
  float transitionTime_ = 0;
  engine::Vec2 nextPanelPosOnStart_{0};
  engine::Vec2 currentPanelPosOnEnd_{0};
  bool appletRunning_ = false;
};
