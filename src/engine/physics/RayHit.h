#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;

/// Where a cast met a collider. False for a miss.
struct RayHit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider> collider;
  Vec2 point{0};
  Vec2 normal{0};
  float distance = 0;
  float fraction = 0;  ///< Of the cast's length.
};

}  // namespace engine
