#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"

/// Where in the game a developer's run or a test begins.
struct StartPoint {
  /// Sets the story index, loads the scene and places the player.
  void Enter(engine::Engine& game) const;

  std::string scene;
  std::optional<int> story;
  std::optional<engine::Vec2> at;
  /// Handed to the scene before it loads; see core/LaunchSettings.h.
  std::map<std::string, int> settings;
};

int CurrentStoryIndex();
/// Covers every transform and the story index, so that two runs can be compared.
uint64_t HashOfGameState();
