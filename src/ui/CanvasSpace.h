#pragma once

#include "engine/base/Math.h"

namespace engine {
class Box;
class Transform;
}  // namespace engine

/// A camera's viewport point in a canvas's units, from its centre.
engine::Vec2 ViewportToCanvas(engine::Vec2 viewport, const engine::Box& canvas);
/// Takes that share of a bubble's scale away; true once it is gone.
bool ShrinkAway(engine::Transform& bubble, float share);
