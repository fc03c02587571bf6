#pragma once

#include <array>

#include "engine/physics/Physics.h"

/// The two tests that choosing a thing to use and a thing to kick have in common.
namespace Reach {

/// On the side that a body at `bodyX` faces (-1 or 1), or less than a unit behind it.
inline bool IsInFront(float bodyX, int facing, float targetX) {
  const auto side = static_cast<float>(facing);
  return engine::Sign(targetX - (bodyX - side)) == engine::Sign(side);
}

/// Nothing on those layers lies between the two points, apart from the colliders that are `excused`.
template <class Predicate>
bool IsLineClear(engine::Vec2 from, engine::Vec2 to, engine::LayerMask layers, Predicate excused) {
  std::array<engine::RayHit, 3> hits;
  const int count = engine::Physics::Linecast(from, to, hits, layers);
  return std::all_of(hits.begin(), hits.begin() + count, [&](const auto& hit) { return excused(*hit.collider); });
}

}  // namespace Reach
