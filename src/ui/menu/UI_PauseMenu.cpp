/*
 * Moves a menu from panel to panel, both in the pause menu and on the title screen.
 * `SwitchToPanel` locks both panels, places the new one and sets the state; `OnUpdate` then slides
 * them frame by frame until `OnTransitionEnd` makes the new panel current, unlocks it and selects
 * its first object. Only at rest does the current panel get its own update. On the title, a logo
 * sequence with a camera pan may come before the first panel.
 */
#include "ui/menu/UI_PauseMenu.h"

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "services/input/WaitForInput.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/Yields.h"
#include "ui/menu/UI_ButtonSound.h"
#include "ui/menu/UI_MenuPanel.h"
#include "ui/popups/UI_PauseMenu_ControlsPopup.h"
#include "ui/widgets/Decorations.h"

using engine::Ref;
namespace Input = engine::Input;

namespace {

/// Each half of a slide on the title takes this share of `transition_duration`.
constexpr float titleSlideShare = 0.35f;

void CutCameraTo(const engine::Transform& place) { LevelSpecific::S->BoboCam->InstantMove(place.position2(), false); }

/// Whoever pressed the button at the title is the first player.
void GiveLastJoystickToFirstPlayer() {
  engine::Controller* joystick = Input::lastActiveJoystick();
  // Without a joystick, as when a key was pressed, the first player's controllers stay as they
  // are.
  if (!joystick) return;
  // Cleared first, so that the first player ends up with this joystick alone.
  Input::player(0).ClearControllers(engine::ControllerType::Joystick);
  Input::player(0).AddController(*joystick);
  PlayerManager::S->GetPlayer(0).RefreshActiveControllerInfo(joystick);
  PlayerManager::S->OnControllerChangedForPlayer(0);
}

}  // namespace

void UI_PauseMenu::Describe(engine::Type<UI_PauseMenu>& type) {
  type.Required("firstPanel", &UI_PauseMenu::firstPanel)
      .Field("isTitleScreen", &UI_PauseMenu::isTitleScreen)
      .Field("transition_duration", &UI_PauseMenu::transition_duration)
      .Field("titleScreen_music", &UI_PauseMenu::titleScreen_music)
      .Field("controlsPopup", &UI_PauseMenu::controlsPopup)
      .Field("SFX_OnMenuOpen", &UI_PauseMenu::SFX_OnMenuOpen)
      .Field("SFX_OnBack", &UI_PauseMenu::SFX_OnBack)
      .Field("StartWithScene", &UI_PauseMenu::StartWithScene)
      .Field("logoFade", &UI_PauseMenu::logoFade)
      .Field("logo_animator", &UI_PauseMenu::logo_animator)
      .Field("logo_inputPrompt", &UI_PauseMenu::logo_inputPrompt)
      .Field("logo_cameraNormalPosition", &UI_PauseMenu::logo_cameraNormalPosition)
      .Field("logo_cameraAnimationPosition", &UI_PauseMenu::logo_cameraAnimationPosition)
      .Action("Launch", &UI_PauseMenu::Launch)
      .Action("Open", &UI_PauseMenu::Open)
      .Action("LaunchFromTitleScreen", &UI_PauseMenu::LaunchFromTitleScreen)
      .Action("SwitchToPanel", static_cast<void (UI_PauseMenu::*)(Ref<UI_MenuPanel>)>(&UI_PauseMenu::SwitchToPanel))
      .Action("SwitchToPanelFromBack", &UI_PauseMenu::SwitchToPanelFromBack)
      .Action("LaunchControls", &UI_PauseMenu::LaunchControls);
}
ENGINE_COMPONENT(UI_PauseMenu);

void UI_PauseMenu::OnStart() {
  if (StartWithScene) Launch();
  if (!isTitleScreen) {
    GameManager::SoundSystem->PlayUI_SFX(SFX_OnMenuOpen);
    return;
  }
  // The camera waits where the logo sequence will begin, so the pan has its starting point from
  // the first frame.
  if (GameManager::firstTimeOnTitleScreen) CutCameraTo(*logo_cameraAnimationPosition);
  ApplySettingsFromPersistence();
}

void UI_PauseMenu::ApplySettingsFromPersistence() {
  engine::Window& window = engine::Window::Get();
  window.antialiasing = Settings::S().antialiasing;
  window.SetVerticalSync(Settings::S().allowVsync);
  // The target of 60 applies only without vertical sync. It is read back from the window, so what
  // counts is the state the window reports.
  window.targetFrameRate = window.verticalSync() ? 0 : 60;
}

void UI_PauseMenu::Launch() {
  engine::Selection::Select(nullptr);
  Open();
  if (!isTitleScreen) return;
  logoFade->SetEnabled(true);
  titleScreen_music->Play();
}

void UI_PauseMenu::LaunchFromTitleScreen() {
  if (!GameManager::firstTimeOnTitleScreen) return Launch();
  StartSequence(_LogoAnimation());
}

void UI_PauseMenu::LaunchControls() { StartSequence(currentPanel->_LockedDuring(controlsPopup->_Launch())); }

void UI_PauseMenu::SwitchToPanelFromBack(Ref<UI_MenuPanel> sourcePanel) {
  SwitchToPanel(sourcePanel->panelOnBack, sourcePanel->panelOnBack_position);
}

void UI_PauseMenu::SwitchToPanel(Ref<UI_MenuPanel> panel, int direction) {
  // A panel switched to itself would have its own canvas turned off in `OnTransitionEnd`.
  if (panel == currentPanel) return;
  UI_ButtonSound::selectIsMuted = true;
  engine::Selection::Select(nullptr);
  // Raised before the canvas is enabled below, so handlers can fill the panel before it shows.
  panel->OnPreEnableEvent.Raise();
  nextPanel_ = panel;
  transitionTime_ = 0;

  const float width = panel->selfRect->size().x;
  // With a width of 800 and direction 1, the new panel goes from 800 to 0 and the old one from 0
  // to -800; direction -1 mirrors this. The title ignores the direction: the old panel leaves to
  // 800 and the new one comes in from there.
  nextPanelPosOnStart_ = {isTitleScreen ? width : width * static_cast<float>(direction), 0};
  currentPanelPosOnEnd_ = isTitleScreen ? nextPanelPosOnStart_ : -nextPanelPosOnStart_;
  panel->selfRect->SetAnchoredPosition(nextPanelPosOnStart_);
  panel->selfCanvas->SetEnabled(true);
  panel->SetInteractable(false);

  if (currentPanel) {
    GameManager::SoundSystem->PlayUI_SFX(SFX_OnBack);
    currentPanel->SetInteractable(false);
    currentPanel->OnDisableEvent.Raise();
  }
  using enum PauseMenu_State;
  // The first panel on the title has nothing to push out, so it skips `TITLESCREEN_OUT`, whose
  // update needs a current panel.
  currentState = !isTitleScreen ? TRANSITION_TO_PANEL : currentPanel ? TITLESCREEN_OUT : TITLESCREEN_APPEAR;
  SetEnabled(true);
}

void UI_PauseMenu::OnUpdate() {
  if (currentState != PauseMenu_State::RESTING)
    return isTitleScreen ? UpdateTransition_TitleScreen() : UpdateTransition_Normal();
  if (!currentPanel) return;
  currentPanel->PanelUpdate();
  if (!appletRunning_ && WaitForInput::IsOpen()) StartSequence(_LaunchAppletIfLostInMenu());
}

void UI_PauseMenu::UpdateTransition_Normal() {
  // Unscaled time, so the slide also runs while the game's clock stands still.
  const float t = StepTween(transitionTime_, transition_duration, engine::Time::unscaledDelta());
  // The curve overshoots before it settles at 1. At 1.1 and a width of 800, the new panel stands
  // 80 past its place.
  const float eased = Ease::OutBack(t);
  nextPanel_->selfRect->SetAnchoredPosition(nextPanelPosOnStart_ * (1 - eased));
  if (currentPanel) currentPanel->selfRect->SetAnchoredPosition(currentPanelPosOnEnd_ * eased);
  if (t >= 1) OnTransitionEnd(nextPanel_);
}

void UI_PauseMenu::UpdateTransition_TitleScreen() {
  // Out and in one after the other take 0.7 of `transition_duration`. The first panel has only the
  // second half, so 0.35.
  const float t = StepTween(transitionTime_, transition_duration * titleSlideShare, engine::Time::unscaledDelta());
  if (currentState == PauseMenu_State::TITLESCREEN_APPEAR) {
    nextPanel_->selfRect->SetAnchoredPosition(nextPanelPosOnStart_ * (1 - Ease::OutSine(t)));
    if (t >= 1) OnTransitionEnd(nextPanel_);
    return;
  }
  currentPanel->selfRect->SetAnchoredPosition(currentPanelPosOnEnd_ * Ease::InSine(t));
  if (t < 1) return;
  currentState = PauseMenu_State::TITLESCREEN_APPEAR;
  // The clock starts again for the second half, in which `nextPanel_` moves from the place
  // `SwitchToPanel` gave it.
  transitionTime_ = 0;
}

void UI_PauseMenu::OnTransitionEnd(Ref<UI_MenuPanel> panel) {
  // The old panel was visible during the slide, so its canvas goes off only now, before
  // `currentPanel` is replaced.
  if (currentPanel) currentPanel->selfCanvas->SetEnabled(false);
  currentPanel = panel;
  // Unlocked before the selection below. This also lifts a lock that an earlier yes in `_Confirm`
  // left on the panel.
  panel->SetInteractable(true);
  if (panel->toSelectFirst) {
    engine::Selection::SetFirst(panel->toSelectFirst.get());
    engine::Selection::Select(panel->toSelectFirst.get());
  }
  currentState = PauseMenu_State::RESTING;
}

engine::Sequence UI_PauseMenu::_LaunchAppletIfLostInMenu() {
  appletRunning_ = true;
  // Remembered so that a panel which was already locked, for example by a popup, isn't opened when
  // the wait ends.
  const bool wasInteractable = currentPanel->interactable();
  currentPanel->SetInteractable(false);
  co_await engine::WaitWhile(WaitForInput::IsOpen);
  currentPanel->SetInteractable(wasInteractable);
  appletRunning_ = false;
}

engine::Sequence UI_PauseMenu::_LogoAnimation() {
  engine::Selection::Select(nullptr);
  // Cleared at the start, so later calls to `LaunchFromTitleScreen` go straight to `Launch`.
  GameManager::firstTimeOnTitleScreen = false;
  CutCameraTo(*logo_cameraAnimationPosition);
  logo_animator->SetTrigger("Show");
  co_await Yields::WaitFor2Secs;
  co_await Yields::WaitForASemiSec;

  logo_inputPrompt->SetActive(true);
  co_await engine::WaitUntil([] { return Input::anyKeyDown() || Input::player(0).lastActiveController(); });
  // The first wait also ends if the player merely has a last active controller. This one holds
  // until a key or button is really down, so that the joystick handed over next is the one in use.
  co_await engine::WaitUntil([] { return Input::anyKey() || Input::player(0).GetAnyButton(); });
  GiveLastJoystickToFirstPlayer();

  logo_inputPrompt->SetActive(false);
  logo_animator->SetTrigger("Hide");
  co_await _PanToMenu();
  // The menu opens only after the pan, with the camera already at its normal position.
  Launch();
}

engine::Sequence UI_PauseMenu::_PanToMenu() {
  co_await engine::Over(1, [this](float t) {
    // Moves the rig itself, fast at first and slower towards the end. The cut afterwards sets the
    // final position through `InstantMove`.
    LevelSpecific::S->BoboCam->camRig->SetPosition(engine::Lerp(
        logo_cameraAnimationPosition->position(), logo_cameraNormalPosition->position(), Ease::OutSine(t)));
  });
  CutCameraTo(*logo_cameraNormalPosition);
}
