/*
 * Keeps one player's device, glyph set and rumble target in step. ForceActiveController chooses a
 * device and passes it to RefreshActiveControllerInfo, which rewrites the cached fields together.
 * The glyph, code and vibration methods only read those fields, so a change of device has to go
 * through the refresh.
 */
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "services/input/InputCtrl.h"
#include "services/input/RumbleManager.h"
#include "services/input/SpriteMapper.h"

using namespace engine;
using Bobolulu::Rumble::RumbleInstance;
using PlayerClass = PlayerManager::PlayerClass;

void PlayerClass::Describe(Type<PlayerClass>& type) {
  type.Field("playerColor", &PlayerClass::playerColor)
      .Required("rumbleManager", &PlayerClass::rumbleManager)
      .Field("EnableDebug", &PlayerClass::EnableDebug);
}

InputPlayer& PlayerClass::player() const { return Input::player(ID); }

ControllerType PlayerClass::CurrentControllerType() const {
  return ActiveController ? ActiveController->type() : ControllerType::Joystick;
}

bool PlayerClass::IsSwitchController() const { return spriteMap && spriteMap->isSwitch; }

// The keyboard wins first, but only outside co-op, when the player has it and no controller was
// used yet. Next comes the player's first joystick. Without one, a co-op player ends up with null,
// even when a keyboard is assigned, and CheckForPlayers takes that null as a missing controller.
// Outside co-op, player 1 without a keyboard gets null too, while player 0 falls back to the
// keyboard.
void PlayerClass::ForceActiveController() {
  const bool coop = GameManager::CurrentPlayMode == PlayMode::COOP;
  const std::vector<Controller*> joysticks = player().joysticks();
  if (!coop && !player().lastActiveController() && player().hasKeyboard()) {
    RefreshActiveControllerInfo(&Input::keyboard());
    if (EnableDebug) Log::Info("assigning keyboard because last active controller is null");
  } else if (!joysticks.empty()) {
    RefreshActiveControllerInfo(joysticks.front());
  } else if (coop || (!player().hasKeyboard() && ID != 0)) {
    RefreshActiveControllerInfo(nullptr);
  } else {
    RefreshActiveControllerInfo(&Input::keyboard());
  }
}

void PlayerClass::RefreshActiveControllerInfo(Controller* controller) {
  const std::vector<Controller*> joysticks = player().joysticks();
  ActiveController = controller;
  // Stays null for a keyboard or touch, and also when the player's joystick list is empty, so
  // ActiveController may be set while this is not.
  ActiveJoystick = controller && controller->isJoystick() && !joysticks.empty() ? joysticks.front() : nullptr;
  ControllerName = controller ? controller->name() : "NONE";
  lastControllerID = controller ? controller->id() : 0;
  SupportVibration = ActiveJoystick && ActiveJoystick->supportsVibration();
  // ChooseSpriteMap reads ActiveController, so this must follow its assignment above.
  spriteMap = ChooseSpriteMap();
  if (ActiveJoystick) {
    ActiveJoystick->SetLightColor(playerColor);
    ActiveJoystick->StopVibration();
  } else {
    StopVibrate();
  }
  rumbleManager->SetJoystick(ActiveJoystick);
}

// The first test must stay first: isJoystick() is also true without a controller, and such a
// player should get the keyboard glyphs. What is neither keyboard nor joystick counts as touch. A
// joystick takes the first mapper with its hardware id, or else the default one.
AssetPtr<SpriteMapper> PlayerClass::ChooseSpriteMap() const {
  if (!ActiveController || isKeyboard()) return S->SpriteMapper_KEYBOARD;
  if (!isJoystick()) return S->SpriteMapper_TOUCH;
  for (const AssetPtr<SpriteMapper_Joystick>& mapper : S->SpriteMappers_JOYSTICK) {
    if (mapper->JoystickMap == ActiveController->hardwareId()) return mapper;
  }
  return S->SpriteMapper_DefaultJOYSTICK;
}

void PlayerClass::ClearAllControllers() {
  player().ClearAllControllers();
  // Passes null directly, because ForceActiveController could pick the keyboard again.
  RefreshActiveControllerInfo(nullptr);
}

void PlayerClass::ClearAllJoysticks() {
  player().ClearControllers(ControllerType::Joystick);
  ForceActiveController();
}

const InputBinding* PlayerClass::FindBinding(ActionId input, Pole pole) const {
  if (!ActiveController) return nullptr;
  for (const InputBinding& binding : ActiveController->bindings()) {
    if (binding.action == input.value && binding.pole == pole) return &binding;
  }
  return nullptr;
}

// Touch gives null on purpose: both callers then fall back to the picture from InputCtrl.
PlayerClass::SpritePtr PlayerClass::GetDeviceSprite(ActionId input) const {
  return CurrentControllerType() == ControllerType::Touch ? nullptr : GetInputSprite(input, Pole::Positive);
}

PlayerClass::SpritePtr PlayerClass::GetInputSprite(InputWorld input) const {
  const SpritePtr sprite = GetDeviceSprite(input);
  return sprite ? sprite : InputCtrl::GetSprite(input);
}

PlayerClass::SpritePtr PlayerClass::GetInputSprite(int input) const {
  const SpritePtr sprite = GetDeviceSprite(input);
  return sprite ? sprite : InputCtrl::GetSprite(input);
}

PlayerClass::SpritePtr PlayerClass::GetInputSprite(ActionId input, Pole pole) const {
  const InputBinding* binding = FindBinding(input, pole);
  // A binding is found only with an ActiveController, and the refresh sets spriteMap along with
  // it.
  return binding ? spriteMap->GetSprite(*binding) : nullptr;
}

// Tries the positive pole first, so an action bound only to the negative one still gets a tag.
// Unlike the overload with a pole, it gives an empty string while the binding's category is
// disabled.
std::string PlayerClass::GetCode(ActionId input) const {
  const InputBinding* binding = FindBinding(input, Pole::Positive);
  if (!binding) binding = FindBinding(input, Pole::Negative);
  return binding && player().categoryEnabled(binding->category) ? spriteMap->GetCode(*binding) : "";
}

std::string PlayerClass::GetCode(ActionId input, Pole pole) const {
  const InputBinding* binding = FindBinding(input, pole);
  return binding ? spriteMap->GetCode(*binding) : "";
}

bool PlayerClass::CanVibrate(const RumbleAsset& asset) const {
  // SupportVibration is set only with an ActiveJoystick, so testing it first guards the pointer
  // behind it.
  return asset.Rumble_ClassicGamepad.ShouldRumble && SupportVibration && ActiveJoystick->vibrationMotorCount() > 0;
}

void PlayerClass::Vibrate_OneShot(const AssetPtr<RumbleAsset>& rumbleParam, float duration) {
  if (!rumbleParam) return;
  // A console asks only the asset's Switch settings; elsewhere the classic settings, the joystick
  // and its motors must all agree.
  if (GameManager::isConsole() ? rumbleParam->Rumble_SWITCH.ShouldRumble : CanVibrate(*rumbleParam)) {
    rumbleManager->Rumble(rumbleParam, duration);
  }
}

std::shared_ptr<RumbleInstance> PlayerClass::Vibrate_Loop(const AssetPtr<RumbleAsset>& rumbleParam) {
  if (rumbleParam && (GameManager::isConsole() ? SupportVibration : CanVibrate(*rumbleParam))) {
    return rumbleManager->Rumble(rumbleParam, infinity);
  }
  return std::make_shared<RumbleInstance>(rumbleParam, 0);
}

void PlayerClass::StopVibrate() { rumbleManager->KillAll(); }
