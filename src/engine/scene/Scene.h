#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A loaded tree of objects, and the owner of their memory.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const { return name_; }
  /// Its place in scenes/order.yaml; -1 for the scene of the objects that are kept across scenes.
  int buildIndex() const { return buildIndex_; }
  const std::vector<Transform*>& roots() const { return roots_; }
  /// Follows a path from the roots, such as "/Hall/Gate"; null if it leads nowhere.
  Object* Find(std::string_view path) const;
  /// Depth first.
  std::vector<Object*> AllObjects(Inactive inactive = Inactive::Include) const;
  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Include) const {
    std::vector<T*> all;
    for (const Object* object : AllObjects(inactive)) object->Collect(all);
    return all;
  }
  template <class T>
  T* FindFirst(Inactive inactive = Inactive::Include) const {
    for (const Transform* root : roots_) {
      if (inactive == Inactive::Skip && !root->object().active()) continue;
      if (T* found = root->object().GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  Object& CreateObject(std::string name, Transform* parent = nullptr);

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Transform;

  /// Takes an object and its descendants from the scene that owns them.
  void Adopt(Object& root);
  /// A null `from` stands for the level above the roots.
  Transform* Follow(Transform* from, std::string_view path) const;

  std::string name_;
  int buildIndex_;
  std::vector<Transform*> roots_;
  std::vector<std::unique_ptr<Object>> objects_;  ///< Destroyed objects too, which stay readable.
};

}  // namespace engine
