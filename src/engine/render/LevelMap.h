#pragma once

#include <string>

namespace engine {

/// Draws the whole active scene with its colliders, triggers and named points.
void SaveLevelMap(const std::string& pngPath);

}  // namespace engine
