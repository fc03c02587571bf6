#pragma once

// Box2D stays behind this header, which only the physics sources include.
#include <box2d/box2d.h>

#include "engine/base/Math.h"

namespace engine {

class Collider;

inline b2Vec2 ToNative(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromNative(b2Vec2 v) { return {v.x, v.y}; }
inline Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

}  // namespace engine
