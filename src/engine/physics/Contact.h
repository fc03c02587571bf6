#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Collider;

/// Two solid colliders touching, as the one that is told sees it.
struct Contact {
  Collider& self;
  Collider& other;
  std::vector<Vec2> points;  ///< Empty on exit.
  Vec2 normal{0};            ///< From the other towards this one.
  /// The other's velocity minus this one's, from before the solver: landing on still ground, y is positive.
  Vec2 relativeVelocity{0};
};

}  // namespace engine
