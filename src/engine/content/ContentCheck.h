#pragma once

#include <string>
#include <vector>

#include "engine/content/Problems.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace engine {

/// A listed scene that is built and linked for the check, but not created: only its authored values can be read.
struct CheckedScene {
  /// Where the object or component was written, for `Problems::At`.
  SourceLine SourceOf(const Entity& entity) const;

  Scene& scene;
  SourceLine where;
  const std::vector<std::pair<EntityId, SourceLine>>& sources;
};

/// A rule about whole scenes, given all the listed ones at once so that it can follow an exit to its arrival.
using SceneRule = void (*)(const std::vector<CheckedScene>& scenes);
bool RegisterSceneRule(SceneRule rule);

/// Loads all content and applies the scene rules; the errors are then in `Content::errors`.
/// Returns the names of the game's components that no listed scene places, itself or through a prefab it names, and
/// that no code adds.
std::vector<std::string> CheckContent();

}  // namespace engine

#define ENGINE_SCENE_RULE(function) ENGINE_REGISTER(::engine::RegisterSceneRule(function))
