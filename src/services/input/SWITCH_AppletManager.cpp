#include "services/input/SWITCH_AppletManager.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"

using namespace engine;

void SWITCH_AppletManager::Describe(Type<SWITCH_AppletManager>& type) {
  type.Order(Tier::Services)
      .Field("playerManager", &SWITCH_AppletManager::playerManager)
      .Field("CooldownDuration", &SWITCH_AppletManager::CooldownDuration);
}
ENGINE_COMPONENT(SWITCH_AppletManager);

bool SWITCH_AppletManager::LaunchApplet(PlayMode /*newPlayMode*/) {
  Log::Info("{}: Trying to launch applet...", Time::now());
  if (enabled()) Log::Info("{}: We're in cooldown! Aborting!", Time::now());
  return true;
}

void SWITCH_AppletManager::OnUpdate() {
  if (Time::unscaledNow() <= LastAppletCall + CooldownDuration) return;
  SetEnabled(false);
  Log::Info("{}: Closing check loop.", Time::now());
  playerManager->RefreshAllPlayers();
  playerManager->CheckForPlayers(GameManager::CurrentPlayMode);
}
