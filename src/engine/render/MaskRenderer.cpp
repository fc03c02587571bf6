/*
 * Registers a mask with the stage when it is created, and gives its shape as convex pieces in
 * world space. For that the corners are placed by the pose for the given blend, put in
 * anticlockwise order and cut into pieces, and their box is measured.
 */
#include "engine/render/MaskRenderer.h"

#include "engine/base/Polygon.h"
#include "engine/content/Type.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

/// Enough for a hole's curve in a few pieces.
constexpr size_t mostCornersOfAPiece = 16;

}  // namespace

void MaskRenderer::Describe(Type<MaskRenderer>& type) {
  type.Base<Renderer>()
      .Field("points", &MaskRenderer::points)
      .Field("masked", &MaskRenderer::masked)
      .Field("showsWithin", &MaskRenderer::showsWithin);
}
ENGINE_COMPONENT(MaskRenderer);

void MaskRenderer::OnCreate() {
  Renderer::OnCreate();
  System::Get<Stage>().AddMask(*this);
}

Bounds MaskRenderer::localBounds() const {
  Bounds bounds;
  for (const Vec2 point : points) bounds.Include(WithZ(point));
  return bounds;
}

MaskArea MaskRenderer::DrawnArea(float blend) const {
  const Mat4 toWorld = DrawnPose(blend);
  std::vector<Vec2> outline;
  for (const Vec2 point : points) outline.push_back(XY(toWorld * Vec4(point, 0, 1)));
  // A mirrored pose turns it clockwise.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  // The box starts inside out, so that the first corner sets both its ends; without points it
  // stays that way.
  MaskArea area{.pieces = ConvexStrips(std::span(&outline, 1), mostCornersOfAPiece),
                .bounds = {Vec2(infinity), Vec2(-infinity)},
                .keepsInside = showsWithin};
  for (const Vec2 point : outline) area.bounds = {glm::min(area.bounds.min, point), glm::max(area.bounds.max, point)};
  return area;
}

}  // namespace engine
