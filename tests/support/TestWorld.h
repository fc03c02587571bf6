#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TemporaryFolder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

/// One run of the real engine on the real content, played frame by frame. Only one exists at a time; a second one on
/// the same save folder stands for a restart. The test fails on any fault or content error that it doesn't take.
class TestWorld {
 public:
  /// The number in that environment variable, for the longer runs in docs/testing.md.
  static int Setting(const char* name, int fallback);
  static uint64_t DefaultSeed() { return Setting("BOBOLULU_SEED", 1); }

  struct Options {
    std::string saveDir;  ///< A fresh one unless given.
    uint64_t seed = DefaultSeed();
    bool drawing = false;
    /// Extra content by path: {{"prefabs/test/box.yaml", "..."}}. "scenes/workshop/a.yaml" is the scene "workshop/a".
    std::map<std::string, std::string> files;
  };

  TestWorld() : TestWorld(Options{}) {}
  explicit TestWorld(Options options);
  ~TestWorld();

  /// Loads a listed or workshop scene at once.
  void Load(std::string_view sceneName);
  /// Loads a scene written in the test.
  void LoadText(std::string_view yaml);

  void Run(int frames = 1);
  void RunSeconds(float seconds) { Run(engine::CeilToInt(seconds / engine::Time::frameLength)); }
  /// False if the condition doesn't hold within that many unscaled seconds.
  [[nodiscard]] bool RunUntil(const engine::Callback<bool()>& condition, float seconds = 10);
  /// Holds an input action at a value from the next frame on, as a line of an input file does.
  void Hold(std::string_view action, float value = 1, int player = 0);
  /// Holds an action for one frame, then lets go for one.
  void Tap(std::string_view action, float value = 1, int player = 0);
  /// Saves the latest frame; needs `drawing`.
  void Shoot(const std::string& pngPath);

  /// These throw, and so fail the test, when there is no such thing.
  engine::Object& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    return Find(path).Require<T>();
  }
  /// The first `T` in any loaded scene, active or not.
  template <class T>
  T& First() const {
    T* found = engine::Scenes::FindFirst<T>(engine::Inactive::Include);
    if (!found) engine::Fail("no component of the wanted type is loaded");
    return *found;
  }

  /// The faults, content errors among them, since the last call. They no longer fail the test.
  std::vector<std::string> TakeFaults();
  bool hasFaults() const { return !faults_.empty(); }
  /// Every other log line. Set BOBOLULU_LOG=1 to see them as they come.
  const std::vector<std::string>& log() const { return log_; }
  bool Logged(std::string_view part) const;
  const std::string& saveDir() const { return engine_->options().saveDir; }
  engine::Engine& engine() { return *engine_; }

 private:
  TemporaryFolder freshSaveDir_;
  std::vector<std::string> log_;
  std::vector<std::string> faults_;
  std::optional<engine::Engine> engine_;
  int textScenes_ = 0;
};
