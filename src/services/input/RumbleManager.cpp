#include "services/input/RumbleManager.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/Tiers.h"
#include "core/persistence/Settings.h"
#include "engine/content/Type.h"

using namespace engine;

namespace Bobolulu::Rumble {

void RumbleManager::Describe(Type<RumbleManager>& type) { type.Order(Tier::Services); }
ENGINE_COMPONENT(RumbleManager);

void RumbleManager::OnCreate() { GameManager::OnGamePaused.Add(this, &RumbleManager::OnGamePaused); }

std::shared_ptr<RumbleInstance> RumbleManager::Rumble(AssetPtr<RumbleAsset> asset, float duration) {
  SetEnabled(true);
  nextCall = Time::now();
  return Rumbles.emplace_back(std::make_shared<RumbleInstance>(std::move(asset), duration));
}

void RumbleManager::SetJoystick(Controller* newJoystick) {
  if (joystick) joystick->StopVibration();
  joystick = newJoystick;
}

void RumbleManager::KillAll() {
  if (!joystick) return;
  Rumbles.clear();
  joystick->StopVibration();
}

void RumbleManager::OnGamePaused(bool isPaused) {
  if (isPaused && joystick) joystick->StopVibration();
}

void RumbleManager::OnUpdate() {
  if (Rumbles.empty()) {
    SetEnabled(false);
    return KillAll();
  }
  // A window that stops the clock without pausing would otherwise leave the motors running for as long as it is open.
  if (Time::scale() == 0) return Apply(Vec2(0));
  if (Time::now() < nextCall) return;
  nextCall = Time::now() + frameCap_30fps;
  std::erase_if(Rumbles, [](const std::shared_ptr<RumbleInstance>& rumble) { return rumble->HasEnded(); });
  Vec2 strength{0};
  for (const std::shared_ptr<RumbleInstance>& rumble : Rumbles) rumble->CompareStrength(strength);
  Apply(strength);
}

void RumbleManager::Apply(Vec2 strength) {
  if (GameManager::isPausing || !Settings::S().allowRumble) strength = Vec2(0);
  if (joystick && !PlayerManager::S->GetPlayer(playerID).isKeyboard()) joystick->SetVibration(strength.x, strength.y);
}

}  // namespace Bobolulu::Rumble
