/*
 * Projects a target onto an ellipse by its direction from the centre alone, so a target inside is
 * moved out to the edge too.
 */
#include "services/util/Bobonometry.h"

#include "engine/render/DebugDraw.h"

using engine::Rect;
using engine::Vec2;

namespace Bobolulu::Bobonometry {

Vec2 EllipseClamp(const Rect& rect, Vec2 target, float border) {
  return EllipseClamp(rect, target, Rect{Vec2(-border), Vec2(border)});
}

Vec2 EllipseClamp(const Rect& rect, Vec2 target, const Rect& insideRect) {
  engine::DebugDraw::Line(engine::WithZ(rect.center()), engine::WithZ(target));
  const Vec2 direction = engine::Rotated(engine::right2, engine::Heading(target - rect.center()));
  // Half-sizes of 8 by 5 less a border of 1 leave 7 by 4.
  return rect.center() + (rect.extents() - insideRect.extents()) * direction;
}

}  // namespace Bobolulu::Bobonometry
