#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/System.h"

union SDL_Event;

namespace engine {

/// One run of the game: its content, clocks, scenes and systems. Only one exists at a time.
class Engine {
 public:
  enum class Display {
    None,       ///< No GL at all.
    Offscreen,  ///< Draws when asked, with no display.
    Window,     ///< A real window, with the sound device and the real controllers.
  };

  struct Options {
    std::string title;
    std::string icon;  ///< The mesh that the window shows as its icon; none if empty.
    std::string contentDir;
    std::string audioDir;  ///< Where the build put the Ogg files.
    std::string saveDir;
    Display display = Display::None;
    uint64_t seed = 1;
    /// Also lists the scenes in scenes/workshop/, as "workshop/NAME".
    bool workshop = false;
    /// Ends the run with a `BrokenContent` once a content error is reported: at the end of the start, of building a
    /// scene (before anything in it is created), of loading an asset, or of a frame. Else loading reports each error
    /// and goes on, to find the rest.
    bool refuseBrokenContent = false;
    /// Content given as text by its path below the content folder, in place of or beside the files.
    std::map<std::string, std::string> extraFiles;
  };

  /// Makes the systems and runs the start-up hooks. Throws a `GameError` when there is no content or no GL, and a
  /// `BrokenContent` as the options say.
  explicit Engine(Options options);
  ~Engine();

  static Engine& current();
  static bool exists();
  const Options& options() const { return options_; }

  /// Loads the first scene, or replaces all scenes, at once. Only call it between frames.
  void Start(std::string_view sceneName);
  /// Advances the game by exactly one frame.
  void RunFrame();

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// True while the run's objects are being torn down at its end.
  bool shuttingDown() const { return shuttingDown_; }

  /// Raises `onPlatformEvent` for each waiting window and device event. Closing the window asks to quit.
  void PumpEvents();
  Signal<const SDL_Event&> onPlatformEvent;
  /// Raised by the main loop for every displayed frame, with how far the display's time lies between the previous
  /// game frame (0) and the latest (1).
  Signal<float> onDraw;

 private:
  friend class System;
  struct OwnedSystem;

  void RunPhysicsSteps();
  void RunSystems(void (System::*phase)());
  void ShutDown();

  Options options_;
  std::vector<OwnedSystem> systems_;  ///< In the order they were made.
  std::vector<System*> frameOrder_;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
};

}  // namespace engine
