#pragma once

#include <string>
#include <string_view>

#include "core/PlayMode.h"
#include "core/languageEnum.h"
#include "engine/base/Signal.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Layer.h"

class CommonRessources;
class Slot;
class SoundSystem;

/// The state that every system shares. No scene change resets it.
class GameManager {
 public:
  enum class RuntimePlatform { Linux, Switch = 32 };
  enum class PlatformContext { PC, SWITCH, PLAYSTATION, XBOX };

  /// A body with this tag carries whoever stands on it.
  static constexpr std::string_view MovingPlatformTag = "ShouldFollow";
  /// Every layer that a body can stand on or bump into.
  static constexpr engine::LayerMask Layer_AllObstacles = engine::LayerMask::Of({8, 9, 10, 11, 14, 15, 17, 18});

  GameManager() = delete;
  /// Back to the state in which a run begins.
  static void Reset();

  static RuntimePlatform CurrentPlatform();
  static bool isConsole() { return CurrentPlatform() == RuntimePlatform::Switch; }
  static PlatformContext CurrentInputContext();
  static PlatformContext GetCurrentInputContext() { return PlatformContext::PC; }
  static languageEnum CurrentLanguage();
  static const std::string& CurrentSceneName();
  /// Throws in a scene without a `SlotManager`.
  static Slot& CurrentSlot();
  /// The game's own time scale. A pause stops the engine's clock without changing it, and then returns to it.
  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float scale);

  static void SwitchGamemode(PlayMode newPlayMode);
  static void SwitchLanguage(languageEnum newLanguage);
  static engine::InputPlayer& players(int ID);
  /// Switches the first player's action maps.
  static void SetMaps(bool WorldInputs, bool UIInputs);

  static inline PlayMode CurrentPlayMode = PlayMode::SINGLE;  ///< Never OTHER.
  static inline engine::Signal<languageEnum> OnLanguageChanged;
  static inline engine::Signal<PlayMode> OnGamemodeChange;
  static inline engine::Signal<bool> OnGamePaused;
  static inline bool teleportedByFrog = false;
  static inline std::string LastRuntimePlayedScene;  ///< The scene that the last scene change left.
  static inline bool ComingFromTitleScreen = false;  ///< The next scene places the player from the save.
  static inline bool CanOpenMenu = true;
  static inline bool isPausing = false;
  static inline engine::Ref<::SoundSystem> SoundSystem;
  static inline engine::Ref<CommonRessources> Common;
  static inline int OpenedMenu = 0;  ///< How many menus are open.
  static inline bool dialogueIsPlaying = false;
  static inline bool firstTimeOnTitleScreen = true;

 private:
  static inline bool RuntimePlatformDetermined = false;
  static inline bool CurrentInputContextSetup = false;
  static inline float _timeScale = 1;
};
