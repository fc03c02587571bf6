#pragma once

#include "engine/base/Math.h"

namespace engine {
class Box;
}

/// A camera's viewport point in a canvas's units, from its centre.
engine::Vec2 ViewportToCanvas(engine::Vec2 viewport, const engine::Box& canvas);
