#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

inline constexpr int layerCount = 24;

/// A set of layers. In content: a list of the names in layers.yaml, or `all`.
struct LayerMask {
  constexpr LayerMask(uint32_t bits = 0) : bits(bits) {}

  static constexpr LayerMask All() { return ~0u; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }

  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return a.bits | b.bits; }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return a.bits & b.bits; }
  constexpr LayerMask operator~() const { return ~bits; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

  uint32_t bits;
};

}  // namespace engine
