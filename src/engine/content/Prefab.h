#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace engine {

/// A tree of objects under prefabs/, by name: "temple/gate".
struct Prefab {
  explicit operator bool() const { return !name.empty(); }

  std::string name;
};

/// Where a new tree goes. What is left unset stays as authored, relative to the parent.
struct Placement {
  Transform* parent = nullptr;
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
  /// Runs once the tree is linked and placed, before any `OnCreate`.
  Callback<void(Object&)> setUp;
};

/// Builds the prefab in its parent's scene, else the active one, and runs its `OnCreate`s. Throws if it has errors.
Object& Instantiate(const Prefab& prefab, const Placement& placement = {});

/// Copies a live tree with the current values of its described fields, and runs the copy's `OnCreate`s.
/// Links within the tree lead into the copy.
Object& Clone(const Object& original, const Placement& placement = {});

}  // namespace engine
