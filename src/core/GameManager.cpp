/*
 * Holds the game's static state and forwards requests to what owns the rest: `Settings` for the
 * language, `SlotManager` for the save slot, `PlayerManager` for input. Mode and language changes
 * go through a switch method that updates the value and then raises a signal. The managers have to
 * exist before a call that reaches through their `S`.
 */
#include "core/GameManager.h"

#include "core/PlayerManager.h"
#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/Settings.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

using namespace engine;

ENGINE_AT_STARTUP(GameManager::Reset);

// Static values outlive scenes, so state added to the class needs a line here to begin a run
// fresh. Clearing the signals drops their listeners as well.
void GameManager::Reset() {
  CurrentPlayMode = PlayMode::SINGLE;
  OnLanguageChanged.Clear();
  OnGamemodeChange.Clear();
  OnGamePaused.Clear();
  LastRuntimePlayedScene.clear();
  teleportedByFrog = ComingFromTitleScreen = isPausing = dialogueIsPlaying = false;
  CanOpenMenu = firstTimeOnTitleScreen = true;
  SoundSystem = nullptr;
  Common = nullptr;
  OpenedMenu = 0;
  RuntimePlatformDetermined = CurrentInputContextSetup = false;
  _timeScale = 1;
}

GameManager::RuntimePlatform GameManager::CurrentPlatform() {
  constexpr RuntimePlatform platform = RuntimePlatform::Linux;
  // `std::exchange` returns the old flag and sets it, so this is logged once between two resets.
  if (!std::exchange(RuntimePlatformDetermined, true)) Log::Info("Current platform: {}", EnumName(platform));
  return platform;
}

GameManager::PlatformContext GameManager::CurrentInputContext() {
  const PlatformContext context = GetCurrentInputContext();
  if (!std::exchange(CurrentInputContextSetup, true)) Log::Info("Input context is {}", EnumName(context));
  return context;
}

languageEnum GameManager::CurrentLanguage() { return Settings::S().Language(); }

const std::string& GameManager::CurrentSceneName() { return Scenes::active().name(); }

Slot& GameManager::CurrentSlot() { return SlotManager::S->currentSlot(); }

void GameManager::SetTimeScale(float scale) {
  _timeScale = scale;
  // A scale of 0.5 set during a pause is merely stored; applying it would set the stopped clock
  // going again.
  if (!isPausing) Time::SetScale(scale);
}

void GameManager::SwitchGamemode(PlayMode newPlayMode) {
  if (newPlayMode == CurrentPlayMode) return;
  const bool coop = newPlayMode == PlayMode::COOP;
  Log::Info("Switching game mode: {}", coop ? "MULTIPLAYER" : "SINGLE PLAYER");
  // OTHER is stored as SINGLE, while the listeners get the mode as it was passed.
  CurrentPlayMode = coop ? PlayMode::COOP : PlayMode::SINGLE;
  OnGamemodeChange.Raise(newPlayMode);
}

void GameManager::SwitchLanguage(languageEnum newLanguage) {
  // Stored before the comparison, so that choosing the language already in use also writes the
  // preference.
  CustomPlayerPrefs::SetInt("PlayerLanguage", static_cast<int>(newLanguage));
  if (newLanguage == CurrentLanguage()) return;
  Settings::S().SetLanguage(newLanguage);
  OnLanguageChanged.Raise(newLanguage);
}

InputPlayer& GameManager::players(int ID) { return PlayerManager::S->GetPlayer(ID).player(); }

void GameManager::SetMaps(bool WorldInputs, bool UIInputs) {
  constexpr int worldCategory = 0, interfaceCategory = 1;
  players(0).SetCategoryEnabled(worldCategory, WorldInputs);
  players(0).SetCategoryEnabled(interfaceCategory, UIInputs);
}
