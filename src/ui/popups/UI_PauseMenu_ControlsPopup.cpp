/*
 * Runs the controls window from _Launch, which pops it in, waits for hasPushedBack, pops it out
 * and returns the selection to whatever opened it. The cancel button and the Back button both go
 * through SubmitBack. The assignment screen can open on top; meanwhile _LaunchApplet_PC keeps the
 * canvas group uninteractable, and that also stops _Launch from reading cancel. The picture
 * follows the first player's sprite map, on launch and on later controller changes.
 */
#include "ui/popups/UI_PauseMenu_ControlsPopup.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "services/input/SpriteMapper.h"
#include "services/input/WaitForInput.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void UI_PauseMenu_ControlsPopup::ControllerWrapper::Describe(Type<ControllerWrapper>& type) {
  type.Required("go", &ControllerWrapper::go).Required("spriteMap", &ControllerWrapper::spriteMap);
}

bool UI_PauseMenu_ControlsPopup::ControllerWrapper::IsMatching(const AssetPtr<SpriteMapper>& spriteMapper) const {
  return std::ranges::count(spriteMap, spriteMapper) > 0;
}

void UI_PauseMenu_ControlsPopup::Describe(Type<UI_PauseMenu_ControlsPopup>& type) {
  type.Base<Popup>()
      .Required("buttonBack", &UI_PauseMenu_ControlsPopup::buttonBack)
      .Required("button_configureControllers", &UI_PauseMenu_ControlsPopup::button_configureControllers)
      .Field("controllers", &UI_PauseMenu_ControlsPopup::controllers)
      .Action("Launch", &UI_PauseMenu_ControlsPopup::Launch)
      .Action("SubmitBack", &UI_PauseMenu_ControlsPopup::SubmitBack)
      .Action("LaunchApplet", &UI_PauseMenu_ControlsPopup::LaunchApplet)
      .Action("SWITCH_ConfigureControllers", &UI_PauseMenu_ControlsPopup::SWITCH_ConfigureControllers);
}
ENGINE_COMPONENT(UI_PauseMenu_ControlsPopup);

void UI_PauseMenu_ControlsPopup::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &UI_PauseMenu_ControlsPopup::OnControllerChanged);
  button_configureControllers->SetActive(true);
}

void UI_PauseMenu_ControlsPopup::OnControllerChanged(int PlayerID) {
  // Changes before the first launch can be skipped, because _Launch picks the picture itself.
  if (PlayerID == 0 && isActive) ShowControllerPicture();
}

Sequence UI_PauseMenu_ControlsPopup::_Launch() {
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnOpen);
  isActive = true;
  ShowControllerPicture();
  // This must be read before _PopIn, which clears the selection.
  const Ref<Object> opener = Selection::current();
  co_await _PopIn(buttonBack);
  // Reset only once the window has arrived, so a Back submitted earlier, or left from the previous
  // launch, doesn't close it.
  hasPushedBack = false;
  while (!hasPushedBack) {
    // The group is uninteractable while the assignment screen is open, so a cancel pressed there
    // doesn't close this window too.
    if (canvasGroup->interactable && GameManager::players(0).GetButtonDown(InputWorld::UI_Cancel)) SubmitBack();
    co_await NextFrame;
  }
  co_await _PopOut();
  Selection::Select(opener.get());
}

void UI_PauseMenu_ControlsPopup::SubmitBack() {
  // Back is ignored while the assignment screen is open, whichever way the call arrives.
  if (!WaitForInput::IsOpen()) hasPushedBack = true;
}

Sequence UI_PauseMenu_ControlsPopup::_LaunchApplet_PC() {
  canvasGroup->interactable = false;
  WaitForInput& window = *PlayerManager::S->wfi;
  GameManager::CurrentPlayMode == PlayMode::COOP ? window.LaunchApplet_MultiPlayer(false)
                                                 : window.LaunchApplet_SinglePlayer(false);
  // Input comes back only when the screen has closed, however long that takes.
  co_await WaitWhile(WaitForInput::IsOpen);
  canvasGroup->interactable = true;
}

void UI_PauseMenu_ControlsPopup::SWITCH_ConfigureControllers() { PlayerManager::S->SWITCh_LaunchAppletForNoReason(); }

void UI_PauseMenu_ControlsPopup::ShowControllerPicture() {
  const AssetPtr<SpriteMapper>& spriteMap = PlayerManager::S->GetPlayer(0).spriteMap;
  bool found = false;
  // The first picture that lists the sprite map is shown, and those that don't list it are hidden.
  // If none lists it, no picture is left showing.
  for (const ControllerWrapper& picture : controllers) {
    if (!picture.IsMatching(spriteMap)) {
      picture.go->SetActive(false);
    } else if (!std::exchange(found, true)) {
      picture.go->SetActive(true);
    }
  }
}
