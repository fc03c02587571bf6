/*
 * Checks once a frame whether the game should pause, and loads or unloads the menu scene around
 * that. GameManager::isPausing ties the two halves together: Pause sets it, OnUpdate won't pause
 * again while it is up, and the sequence behind Unpause lowers it as its last step. Between them,
 * the clock scale and OnGamePaused are switched in the same order both ways.
 */
#include "core/PauseManager.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void PauseManager::Describe(Type<PauseManager>& type) {
  type.Order(Tier::Managers)
      .Field("input_pause", &PauseManager::input_pause)
      .Required("scene_SinglePlayerMenu", &PauseManager::scene_SinglePlayerMenu)
      .Action("Pause", &PauseManager::Pause)
      .Action("Unpause", &PauseManager::Unpause);
}
ENGINE_COMPONENT(PauseManager);

void PauseManager::OnUpdate() {
  // Looks at the controller kept from the previous update, so it must run before the next line
  // replaces it. With none kept, nothing counts as unplugged.
  const bool unplugged = controller_ && !controller_->connected();
  controller_ = PlayerManager::S->GetPlayer(0).ActiveController;
  if ((input_pause.GetButtonDown(0) || unplugged || Input::focusLost()) && !GameManager::isPausing) Pause();
}

void PauseManager::Pause() {
  const TransitionModule& transition = *TransitionModule::S;
  if (GameManager::dialogueIsPlaying || transition.isPlaying || transition.isClosed) return;
  if (GameManager::OpenedMenu > 0) return;
  GameManager::isPausing = true;
  Time::SetScale(0);
  GameManager::OnGamePaused.Raise(true);
  Scenes::LoadAdditive(scene_SinglePlayerMenu->SceneName);
}

void PauseManager::Unpause() {
  if (Time::scale() <= 0) StartSequence(_Unpause());
}

Sequence PauseManager::_Unpause() {
  Time::SetScale(GameManager::timeScale());
  GameManager::OnGamePaused.Raise(false);
  Scenes::Unload(scene_SinglePlayerMenu->SceneName);
  // The press that closed the menu must not reach the player.
  co_await NextPhysicsStep;
  co_await EndOfFrame;
  GameManager::isPausing = false;
}
