#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// FNV-1a, which unlike `std::hash` is the same in every build and on every machine.
constexpr uint32_t StableHash(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  return hash;
}

}  // namespace engine
