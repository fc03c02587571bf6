#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A load in the background. It takes a fixed number of frames, whatever the machine does.
struct SceneLoad {
  float progress = 0;  ///< Holds at 0.9 until the scene may activate.
  bool allowActivation = true;
  bool isDone = false;
};

/// Loading and finding scenes. Every change happens at the end of a frame, at any time scale.
/// A name is looked up in the scene list; an unknown one throws.
namespace Scenes {

/// Replaces every loaded scene.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
/// Loads on top of the active scene.
std::shared_ptr<SceneLoad> LoadAdditive(std::string_view name);
/// Unloads a scene that was loaded on top; nothing happens if it isn't loaded by then.
std::shared_ptr<SceneLoad> Unload(std::string_view name);

Scene& active();
/// The objects kept across scenes, then the active scene, then those on top.
std::vector<Scene*> loaded();
bool IsLoaded(std::string_view name);
/// Raised after a scene's `OnCreate`s and before its `OnStart`s.
Signal<Scene&>& onLoaded();
/// Raised once a scene that was loaded on top is gone.
Signal<>& onUnloaded();

/// The scene list, in build order.
const std::vector<std::string>& names();
/// -1 for a name that isn't listed.
int IndexOf(std::string_view name);

/// These search every loaded scene.
Object* Find(std::string_view path);
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<T*> all;
  for (const Scene* scene : loaded()) {
    for (T* found : scene->FindAll<T>(inactive)) all.push_back(found);
  }
  return all;
}
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
  const std::vector<T*> all = FindAll<T>(inactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
}  // namespace engine
