#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/base/Math.h"

/// The engine's vectors can be saved as they are.
namespace Persistence {

using Vector2 = engine::Vec2;
using Vector2Int = engine::Vec2i;
using Vector3 = engine::Vec3;
using Vector3Int = glm::ivec3;

inline std::string ToString(Vector2 v) { return fmt::format("Vector2[{}, {}]", v.x, v.y); }
inline std::string ToString(Vector3 v) { return fmt::format("Vector3[{}, {}, {}]", v.x, v.y, v.z); }

}  // namespace Persistence
