#pragma once

#include "engine/base/Math.h"

namespace Bobolulu::Bobonometry {

/// The point towards `target` on the ellipse that fits in `rect`, shrunk by `border`.
engine::Vec2 EllipseClamp(const engine::Rect& rect, engine::Vec2 target, float border);
/// The same, shrunk so that a box of `insideRect`'s size fits around the point.
engine::Vec2 EllipseClamp(const engine::Rect& rect, engine::Vec2 target, const engine::Rect& insideRect);

}  // namespace Bobolulu::Bobonometry
