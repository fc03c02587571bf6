#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

namespace engine {

/// Owns the loaded scenes and carries out the changes that `Scenes` is asked for.
class SceneDirector : public System {
 public:
  enum class Change { Replace, Add, Unload };

  SceneDirector();

  std::shared_ptr<SceneLoad> Request(Change change, std::string_view name, int frames);
  void ApplyRequests();
  void Replace(std::string_view name);
  /// Unloads everything, the kept objects too.
  void Clear();

  /// Lists a scene whose file was added during the run.
  void List(std::string name) { names_.push_back(std::move(name)); }
  const std::vector<std::string>& names() const { return names_; }
  static std::string FileOf(std::string_view name) { return "scenes/" + std::string(name) + ".yaml"; }

  Scene& keptScene() { return *kept_; }
  const std::vector<std::unique_ptr<Scene>>& stack() const { return stack_; }

  Signal<Scene&> onLoaded;
  Signal<> onUnloaded;

 private:
  struct Pending {
    Change change;
    std::string name;
    int frames;
    int framesDone = 0;
    std::shared_ptr<SceneLoad> load;
  };

  void ReadSceneList();
  int RequireIndex(std::string_view name) const;
  void Add(std::string_view name);
  void Unload(std::string_view name);
  void UnloadStack();

  std::vector<std::string> names_;
  std::unique_ptr<Scene> kept_ = std::make_unique<Scene>("", -1);
  std::vector<std::unique_ptr<Scene>> stack_;  ///< The active scene, then those on top.
  std::vector<Pending> pending_;
};

}  // namespace engine
