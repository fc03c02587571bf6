#include "services/util/PathToLineRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "services/util/Extensions.h"
#include "services/util/Path_BezierSpline.h"
#include "services/util/Path_Linear.h"

void PathToLineRenderer::Describe(engine::Type<PathToLineRenderer>& type) {
  type.Required("path", &PathToLineRenderer::path)
      .Field("Resolution", &PathToLineRenderer::Resolution)
      .Shorthand("path")
      .Action("MakeLine", &PathToLineRenderer::MakeLine);
}
ENGINE_COMPONENT(PathToLineRenderer);

void PathToLineRenderer::Validate(engine::Problems& problems) const {
  if (Resolution < 1) problems.Add("Resolution must be at least 1");
}

bool PathToLineRenderer::isLinear() const { return path.As<Path_Linear>() != nullptr; }
bool PathToLineRenderer::isLinearMultiple() const { return path.As<Path_LinearMultiple>() != nullptr; }
bool PathToLineRenderer::isBezier() const { return path.As<Path_BezierSpline>() != nullptr; }

void PathToLineRenderer::MakeLine() {
  lineRenderer = &MethodExtensionForTransform::GetOrAddComponent<engine::LineRenderer>(object());
  lineRenderer->worldSpace = false;
  lineRenderer->points = LinePoints();
}

std::vector<engine::Vec3> PathToLineRenderer::LinePoints() const {
  if (const auto line = path.As<Path_Linear>()) return {engine::Vec3(0), engine::WithZ(line->SecondPoint)};
  std::vector<engine::Vec3> points;
  if (const auto lines = path.As<Path_LinearMultiple>()) {
    for (const engine::Vec2 point : lines->points) points.push_back(engine::WithZ(point));
    return points;
  }
  for (int i = 0; i <= Resolution; ++i) {
    const engine::Vec2 point = path->GetPoint(static_cast<float>(i) / static_cast<float>(Resolution));
    points.push_back(engine::WithZ(transform().PointToLocal(engine::WithZ(point))));
  }
  return points;
}
