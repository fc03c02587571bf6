#include "services/input/WaitForInput.h"

#include "core/GameManager.h"
#include "core/PauseManager.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

namespace {

constexpr char DIAL_WAITFORINPUTS[] = "pressAny", DIAL_OK[] = "ok";
constexpr char DIAL_SINGLE[] = "settings_configureControllers", DIAL_COOP[] = "twoPlayersMode";
constexpr float alpha_enabled = 1, alpha_disabled = 0.2f;
constexpr float popDuration = 0.35f;
constexpr float pauseBetweenPlayers = 0.75f;
constexpr float quitHintDelay = 4;

PlayerManager::PlayerClass& Player(int id) { return PlayerManager::S->GetPlayer(id); }

bool FirstPlayerPressed(InputWorld action) { return Player(0).player().GetButtonDown(action); }

/// A joystick before the keyboard, whoever holds it.
Controller* JustPressedDevice() {
  for (Controller* joystick : Input::joysticks()) {
    if (joystick->GetAnyButtonDown()) return joystick;
  }
  return Input::keyboard().GetAnyButtonDown() ? &Input::keyboard() : nullptr;
}

std::vector<Controller*> PressedFreeJoysticks() {
  std::vector<Controller*> free = Input::joysticks();
  std::erase_if(free, [](Controller* joystick) { return !joystick->GetAnyButton() || Input::IsAssigned(*joystick); });
  return free;
}

Controller* DeviceForFirstPlayer() {
  if (Input::keyboard().GetAnyButton()) return &Input::keyboard();
  const std::vector<Controller*> free = PressedFreeJoysticks();
  return free.empty() ? nullptr : free.front();
}

Controller* DeviceForSecondPlayer() {
  if (!Player(0).isKeyboard() && Input::keyboard().GetAnyButton()) return &Input::keyboard();
  const std::vector<Controller*> free = PressedFreeJoysticks();
  return free.empty() ? nullptr : free.back();
}

/// The prompt then stays empty through a change of language or controller.
void ClearText(AutoText_UI& autoText) {
  autoText.TextID.clear();
  autoText.text->text.clear();
}

}  // namespace

void WaitForInput::Column::Describe(Type<Column>& type) {
  type.Required("animator", &Column::animator)
      .Required("autoText", &Column::autoText)
      .Required("text_hardware", &Column::text_hardware)
      .Required("canvasGroup", &Column::canvasGroup);
}

void WaitForInput::Describe(Type<WaitForInput>& type) {
  using Self = WaitForInput;
  type.Order(Tier::Services)
      .Required("columns", &Self::columns)
      .Required("autoText_title", &Self::autoText_title)
      .Required("GO_LuluColumn", &Self::GO_LuluColumn)
      .Required("selfCanvas", &Self::selfCanvas)
      .Required("rect_window", &Self::rect_window)
      .Required("button_quit", &Self::button_quit)
      .Required("button_resume", &Self::button_resume)
      .Required("go_atLeast", &Self::go_atLeast)
      .Field("SFX_OnOpen", &Self::SFX_OnOpen)
      .Field("SFX_OnOK", &Self::SFX_OnOK)
      .Field("SFX_OnSubmit", &Self::SFX_OnSubmit)
      .Required("scene_titleScreen", &Self::scene_titleScreen);
}
ENGINE_COMPONENT(WaitForInput);

bool WaitForInput::IsOpen() { return PlayerManager::S->wfi && PlayerManager::S->wfi->isRunning; }

void WaitForInput::Transition_FromSingleToMulti() { Input::player(1).isPlaying = true; }

void WaitForInput::Transition_FromMultiToSingle() {
  Input::player(1).isPlaying = false;
  Input::player(0).SetHasKeyboard(true);
  Input::player(1).ClearAllControllers();
  Input::SetAutoAssign(true);
  PlayerManager::S->RefreshAllPlayers();
}

void WaitForInput::LaunchApplet_SinglePlayer(bool launchedFromPause) { Launch(launchedFromPause, false); }

void WaitForInput::LaunchApplet_MultiPlayer(bool launchedFromPause) { Launch(launchedFromPause, true); }

void WaitForInput::Launch(bool launchedFromPause, bool coop) {
  waitForPauseToEnd = launchedFromPause;
  if (isRunning) return Interrupt(launchedFromPause);
  StartSequence(_Run(coop));
}

void WaitForInput::Interrupt(bool /*waitForPauseToEnd*/) {
  Log::Info("Interrupting currently running applet...");
  shouldReset = true;
}

Sequence WaitForInput::_Run(bool coop) {
  isRunning = true;
  co_await WaitWhile([this] { return isClosing; });
  co_await WaitWhile([this] { return waitForPauseToEnd && GameManager::isPausing; });
  if (TransitionModule::S && TransitionModule::S->isPlaying) {
    isRunning = false;
    co_return;
  }
  ++GameManager::OpenedMenu;
  co_await (coop ? _MultiPlayer() : _SinglePlayer());
}

Sequence WaitForInput::_Open() {
  selfCanvas->SetEnabled(true);
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnOpen);
  co_await OverRealTime(popDuration, [this](float t) { rect_window->SetLocalScale(Vec3(Ease::OutBack(t))); });
  rect_window->SetLocalScale(Vec3(1));
}

Sequence WaitForInput::_Close() {
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnSubmit);
  isRunning = false;
  isClosing = true;
  button_quit->SetActive(false);
  button_resume->SetActive(false);
  co_await OverRealTime(popDuration, [this](float t) { rect_window->SetLocalScale(Vec3(1 - Ease::InBack(t))); });
  rect_window->SetLocalScale(Vec3(0));
  selfCanvas->SetEnabled(false);
  isClosing = false;
  --GameManager::OpenedMenu;
}

void WaitForInput::SetUpWindow(const std::string& titleID, bool coop) {
  autoText_title->SetTextID(titleID);
  GO_LuluColumn->SetActive(coop);
  go_atLeast->SetActive(coop && Input::joysticks().empty());
  ClearColumns(true);
}

void WaitForInput::ClearColumns(bool forceInstant) {
  button_quit->SetActive(false);
  button_resume->SetActive(false);
  for (int id = 0; id < Input::playerCount; ++id) {
    SetControlsIcon(id, ControlType::NONE, forceInstant);
    columns[id].canvasGroup->alpha = alpha_disabled;
    columns[id].text_hardware->text.clear();
    ClearText(*columns[id].autoText);
  }
}

void WaitForInput::SetControlsIcon(int playerID, ControlType controlType, bool forceInstant) {
  if (playerID == 0) P1_Controls = controlType;
  const std::string_view icon = controlType == ControlType::NONE ? "HEAD" : EnumName(controlType);
  Animator& animator = *columns.at(playerID).animator;
  if (animator.object().active()) animator.SetTrigger(fmt::format("{}{}", forceInstant ? "FORCE_" : "", icon));
}

void WaitForInput::Ask(int playerID) {
  for (int id = 0; id < Input::playerCount; ++id) {
    columns[id].canvasGroup->alpha = id == playerID ? alpha_enabled : alpha_disabled;
  }
  columns[playerID].autoText->SetTextID(DIAL_WAITFORINPUTS);
}

void WaitForInput::GiveDevice(int playerID, Controller& device) {
  Player(playerID).player().AddController(device);
  Player(playerID).RefreshActiveControllerInfo(&device);
  ShowDevice(playerID, device);
}

void WaitForInput::ShowDevice(int playerID, const Controller& device) {
  columns[playerID].autoText->SetTextID(DIAL_OK);
  columns[playerID].text_hardware->text = device.name();
  SetControlsIcon(playerID, device.isKeyboard() ? ControlType::KEYBOARD : ControlType::GAMEPAD, false);
  PlayerManager::S->OnControllerChangedForPlayer(playerID);
  for (const Ref<Object> hint : {button_quit, button_resume}) {
    hint->Require<AutoText_UI>().RefreshText(0, GameManager::CurrentLanguage());
  }
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnOK);
}

Sequence WaitForInput::_SinglePlayer() {
  SetUpWindow(DIAL_SINGLE, false);
  co_await _Open();
  Player(0).player().SetHasKeyboard(true);
  shouldReset = false;
  Ask(0);
  button_resume->SetActive(true);

  for (const Controller* current = Player(0).ActiveController; !FirstPlayerPressed(InputWorld::UI_Submit);) {
    if (Controller* device = JustPressedDevice()) {
      Player(0).player().ClearControllers(device->type());
      GiveDevice(0, *device);
    } else if (Player(0).ActiveController && Player(0).ActiveController != current) {
      ShowDevice(0, *Player(0).ActiveController);
    }
    current = Player(0).ActiveController;
    co_await NextFrame;
  }
  co_await _Close();
}

Sequence WaitForInput::_MultiPlayer() {
  SetUpWindow(DIAL_COOP, true);
  const float timeScale = GameManager::timeScale();
  Time::SetScale(0);
  co_await _Open();
  hasQuit_ = false;
  do {
    RestartAssignment();
    co_await _AssignFirstPlayer();
    if (!shouldReset) co_await _AssignSecondPlayer();
    if (!shouldReset && !hasQuit_) co_await _Confirm();
  } while (shouldReset && !hasQuit_);
  co_await _Close();
  if (!GameManager::isPausing) GameManager::SetTimeScale(timeScale);
}

void WaitForInput::RestartAssignment() {
  shouldReset = false;
  Input::SetAutoAssign(false);
  Player(0).ClearAllControllers();
  Player(1).ClearAllControllers();
  ClearColumns(false);
  Ask(0);
}

void WaitForInput::RefreshHint() { go_atLeast->SetActive(Input::joysticks().empty()); }

Sequence WaitForInput::_AssignFirstPlayer() {
  co_await WaitUntil([this] {
    RefreshHint();
    return DeviceForFirstPlayer() != nullptr;
  });
  // A controller that was plugged in before anyone had chosen spoils nothing.
  shouldReset = false;
  GiveDevice(0, *DeviceForFirstPlayer());
  co_await WaitUntil([this, end = Time::unscaledNow() + pauseBetweenPlayers] {
    RefreshHint();
    return shouldReset || Time::unscaledNow() >= end;
  });
}

Sequence WaitForInput::_AssignSecondPlayer() {
  Ask(1);
  for (const float quitHintTime = Time::unscaledNow() + quitHintDelay;; co_await NextFrame) {
    RefreshHint();
    if (!Player(0).ActiveController) shouldReset = true;
    if (shouldReset) co_return;
    if (Time::unscaledNow() >= quitHintTime) button_quit->SetActive(true);
    if (button_quit->activeSelf() && FirstPlayerPressed(InputWorld::UI_Apply)) co_return QuitToTitle();
    if (Controller* device = DeviceForSecondPlayer()) co_return GiveDevice(1, *device);
  }
}

Sequence WaitForInput::_Confirm() {
  button_quit->SetActive(false);
  button_resume->SetActive(true);
  // Both have their seats: neither looks as if it were still to choose.
  for (Column& column : columns) column.canvasGroup->alpha = alpha_enabled;
  co_await WaitUntil([this] {
    if (!Player(0).ActiveController || !Player(1).ActiveController) shouldReset = true;
    return shouldReset || FirstPlayerPressed(InputWorld::UI_Submit);
  });
  if (shouldReset || Player(0).isKeyboard() || Player(1).isKeyboard()) co_return;
  Player(0).player().AddController(Input::keyboard());
}

void WaitForInput::QuitToTitle() {
  hasQuit_ = true;
  if (GameManager::isPausing) {
    PauseManager::S->Unpause();
    Time::SetScale(1);
  }
  TransitionModule::S->SceneTransition_Smooth(scene_titleScreen, false, TransitionType::CIRCLE);
}
