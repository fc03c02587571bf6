/*
 * Owns both players and reacts when their devices or the play mode change. A change of the last
 * active controller refreshes just that player, while a joystick that comes or goes refreshes both
 * and then runs CheckForPlayers. That order matters, since the check reads the ActiveController
 * fields the refresh has just written. In co-op off console, a missing controller leads from there
 * to the assignment screen.
 */
#include "core/PlayerManager.h"

#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "services/input/RumbleManager.h"
#include "services/input/SWITCH_AppletManager.h"
#include "services/input/SpriteMapper.h"
#include "services/input/WaitForInput.h"
#include "ui/popups/UI_PauseMenu_Popup.h"

using namespace engine;

void PlayerManager::Describe(Type<PlayerManager>& type) {
  using Self = PlayerManager;
  type.Order(Tier::Services)
      .Required("wfi", &Self::wfi)
      .Field("WrapperWindow", &Self::WrapperWindow)
      .Required("Players", &Self::Players)
      .Field("SpriteMappers_JOYSTICK", &Self::SpriteMappers_JOYSTICK)
      .Required("SpriteMapper_DefaultJOYSTICK", &Self::SpriteMapper_DefaultJOYSTICK)
      .Required("SpriteMapper_TOUCH", &Self::SpriteMapper_TOUCH)
      .Required("SpriteMapper_KEYBOARD", &Self::SpriteMapper_KEYBOARD)
      .Field("EnableDebug", &Self::EnableDebug)
      .Field("AllowCoopForOne", &Self::AllowCoopForOne)
      .Action("CheckForQuitCoop", &Self::CheckForQuitCoop);
}
ENGINE_COMPONENT(PlayerManager);

void PlayerManager::OnCreate() {
  // A second manager removes itself and returns before it can replace S or renumber the players,
  // so the first one keeps its state and its subscriptions.
  if (S) {
    SetEnabled(false);
    return DestroyComponent();
  }
  S = this;
  object().KeepAcrossScenes();
  // Has to happen before OnStart, where player() looks up the input player by ID; until then both
  // entries hold 0.
  for (int id = 0; id < Input::playerCount; ++id) Players[id].ID = Players[id].rumbleManager->playerID = id;
}

void PlayerManager::OnStart() {
  Log::Info("STARTING PLAYER MANAGER");
  for (PlayerClass& entry : Players) {
    // Capturing the entry by reference works because Players is an array inside this component, so
    // its elements never move. The fields are refreshed before the event is raised, so listeners
    // already see the new controller.
    entry.player().onLastActiveControllerChanged.Add(this, [this, &entry](Controller* controller) {
      entry.RefreshActiveControllerInfo(controller);
      OnControllerChangedForPlayer(entry.ID);
    });
    entry.ForceActiveController();
  }
  Input::onControllerConnected().Add(this, &PlayerManager::OnControllerConnected);
  Input::onControllerDisconnected().Add(this, &PlayerManager::OnControllerDisconnected);
}

// at() throws std::out_of_range for an ID other than 0 or 1.
PlayerManager::PlayerClass& PlayerManager::GetPlayer(int ID) { return Players.at(ID); }

void PlayerManager::OnControllerChangedForPlayer(int PlayerID) {
  Event_OnControllerChanged.Raise(PlayerID);
  UI_InputRefreshRequired = true;
}

void PlayerManager::OnControllerConnected(Controller& controller) {
  if (!controller.isJoystick()) return;
  if (EnableDebug) Log::Info("{}: {} has been connected!", Time::now(), controller.name());
  RefreshAllPlayers();
  CheckForPlayers(GameManager::CurrentPlayMode);
  UI_InputRefreshRequired = true;
}

void PlayerManager::OnControllerDisconnected(Controller& controller) {
  if (!controller.isJoystick()) return;
  if (EnableDebug) Log::Info("{}: {} has been disconnected!", Time::now(), controller.name());
  Log::Info("disconnected: {}", controller.id());
  Log::Info("p1: {}", Players[0].lastControllerID);
  Log::Info("p2: {}", Players[1].lastControllerID);
  const auto isConcerned = [&](const PlayerClass& entry) {
    return entry.isJoystick() && entry.lastControllerID == controller.id();
  };
  // Losing a joystick that is nobody's current one ends here, so an idle spare neither refreshes
  // the players nor opens the assignment screen. Ids are compared, since lastControllerID holds
  // the id of the controller last set.
  if (std::ranges::none_of(Players, isConcerned)) return;
  RefreshAllPlayers();
  CheckForPlayers(GameManager::CurrentPlayMode);
}

void PlayerManager::SetPlayMode(PlayMode newPlayMode) {
  // Folded before the comparison, so going from SINGLE to an OTHER scene changes nothing, while
  // going from COOP to OTHER counts as leaving co-op.
  if (newPlayMode == PlayMode::OTHER) newPlayMode = PlayMode::SINGLE;
  if (std::exchange(CurrentPlayMode, newPlayMode) != newPlayMode) OnGamemodeChanged(newPlayMode);
}

void PlayerManager::OnGamemodeChanged(PlayMode newPlayMode) {
  newPlayMode == PlayMode::COOP ? wfi->Transition_FromSingleToMulti() : wfi->Transition_FromMultiToSingle();
  CheckForPlayers(newPlayMode);
}

void PlayerManager::RefreshAllPlayers() {
  // In co-op this leaves the joysticks with the players who hold them; dealing them out again
  // could undo the choice made on the assignment screen.
  if (GameManager::CurrentPlayMode != PlayMode::COOP) Input::AutoAssignJoysticks();
  for (PlayerClass& entry : Players) entry.ForceActiveController();
}

// A console only refreshes the players. Elsewhere the screen opens in co-op if either player has
// no controller: when player 1 unplugs the only joystick they had, ForceActiveController gives
// them null, and this check then launches it. AllowCoopForOne turns that off.
void PlayerManager::CheckForPlayers(PlayMode newPlayMode) {
  if (GameManager::isConsole()) return RefreshAllPlayers();
  if (newPlayMode != PlayMode::COOP || AllowCoopForOne) return;
  if (!Players[0].ActiveController || !Players[1].ActiveController) {
    wfi->LaunchApplet_MultiPlayer(!GameManager::isPausing);
  }
}

void PlayerManager::CheckForQuitCoop() { StartSequence(_CheckForQuitCoop()); }

// The popup is looked up among inactive children too, as it may be hidden until it is launched.
// The clock stands still until the player has answered.
Sequence PlayerManager::_CheckForQuitCoop() {
  co_await NextFrame;
  const Ref<UI_PauseMenu_Popup> popup = WrapperWindow->GetInChildren<UI_PauseMenu_Popup>(Inactive::Include);
  Time::SetScale(0);
  co_await popup->_Launch("warning_quitAdventure", "yes", "no");
  // Before the check, whose window may stop the clock again.
  Time::SetScale(1);
  // Choice 0 is the first label, "yes", and leads to the title. Any other answer stays in the
  // game, so the controllers are checked again.
  if (popup->lastChoice == 0) {
    TransitionModule::S->SceneTransition_Smooth(SceneSO::titleName, false);
  } else {
    CheckForPlayers(GameManager::CurrentPlayMode);
  }
}

void PlayerManager::KillAllRumble() {
  for (PlayerClass& entry : Players) entry.StopVibrate();
}

void PlayerManager::SWITCh_LaunchAppletForNoReason() {
  // The applet manager is added on the first call and reused later. It gets its playerManager
  // before LaunchApplet runs.
  if (!appletManager_) {
    appletManager_ = &object().Add<SWITCH_AppletManager>();
    appletManager_->playerManager = this;
    appletManager_->SetEnabled(false);
  }
  appletManager_->LaunchApplet(CurrentPlayMode);
}

void PlayerManager::GetControllerInfoForPlayer(int PlayerID) {
  const auto describe = [](const Controller* controller) { return controller ? "yes\n" + controller->name() : "no"; };
  const PlayerClass& entry = GetPlayer(PlayerID);
  Log::Info(
      "ControllerInfo for Player {} - called from PlayerManager class\nController exists? {}\nJoystick exists? {}",
      PlayerID, describe(entry.ActiveController), describe(entry.ActiveJoystick));
}
