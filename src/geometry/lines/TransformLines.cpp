/*
 * Feeds the positions of listed transforms to a line or a strip mesh. The TransformLine family
 * shares SetLinePoints, which rewrites the whole line; the derived classes differ in when they
 * call it and what they adjust afterwards. CustomLineRenderer builds its quads once and from then
 * on only moves their vertices.
 */
#include "geometry/lines/TransformLines.h"

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void TransformLine::Describe(Type<TransformLine>& type) {
  type.Required("lineRenderer", &TransformLine::lineRenderer).Required("points", &TransformLine::points);
}

void TransformLine::SetLinePoints() {
  // The points are world positions, so the line must not apply its own transform to them.
  lineRenderer->worldSpace = true;
  lineRenderer->points.clear();
  for (const Ref<Transform> point : points) lineRenderer->points.push_back(point->position());
}

void TransformLine::ResetRotations() {
  for (const Ref<Transform> point : points) point->SetLocalRotation(noRotation);
}

void SimpleLine::Describe(Type<SimpleLine>& type) {
  type.Base<TransformLine>().Field("FixedZ", &SimpleLine::FixedZ).Field("ZPos", &SimpleLine::ZPos);
}
ENGINE_COMPONENT(SimpleLine);

void SimpleLine::SetLinePoints() {
  // The base call refills every point with its transform's depth, so the fixed depth has to be
  // written after it.
  TransformLine::SetLinePoints();
  if (!FixedZ) return;
  for (Vec3& point : lineRenderer->points) point.z = ZPos;
}

void RopeDrawing::Describe(Type<RopeDrawing>& type) { type.Base<TransformLine>(); }
ENGINE_COMPONENT(RopeDrawing);

void PlantLineRenderer::Describe(Type<PlantLineRenderer>& type) { type.Base<TransformLine>(); }
ENGINE_COMPONENT(PlantLineRenderer);

bool PlantLineRenderer::CamContainsPoint() const {
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  return std::ranges::any_of(points, [&](Ref<Transform> point) { return camera.Contains(point->position2()); });
}

void PlantLineRenderer::OnUpdate() {
  // While no joint is in view, the line keeps the points it last had.
  if (CamContainsPoint()) SetLinePoints();
}

void PlantRenderer::Describe(Type<PlantRenderer>& type) {
  type.Base<TransformLine>().Field("Timer", &PlantRenderer::Timer);
}
ENGINE_COMPONENT(PlantRenderer);

void PlantRenderer::OnUpdate() {
  // Points are written before the timer is checked, so the last frame before switching off is
  // still drawn up to date.
  SetLinePoints();
  if (Timer.IsDone()) SetEnabled(false);
}

void PlantRenderer::OnContactEnter(const Contact&) {
  Timer.Start(true);
  SetEnabled(true);
}

void CustomLineRenderer::Describe(Type<CustomLineRenderer>& type) {
  type.Required("meshRenderer", &CustomLineRenderer::meshRenderer)
      .Required("points", &CustomLineRenderer::points)
      .Field("width", &CustomLineRenderer::width);
}
ENGINE_COMPONENT(CustomLineRenderer);

void CustomLineRenderer::Validate(Problems& problems) const {
  if (points.size() < 2) problems.Add("a strip needs at least two points");
}

void CustomLineRenderer::CreateMesh() {
  const auto mesh = std::make_shared<Mesh>();
  // Each point owns two vertices, the left one at an even index and the right one after it. Three
  // points make six vertices and two quads, starting at 0 and 2. A changed number of points needs
  // CreateMesh again, since UpdateMesh adds neither vertices nor quads.
  mesh->vertices.resize(2 * points.size());
  for (int left = 0; left + 2 < std::ssize(mesh->vertices); left += 2)
    mesh->AddQuad(left, left + 2, left + 3, left + 1);
  meshRenderer->mesh = mesh;
  UpdateMesh();
}

void CustomLineRenderer::UpdateMesh() {
  Mesh& mesh = *meshRenderer->mesh;
  const auto local = [this](Vec2 world) { return WithZ(XY(meshRenderer->transform().PointToLocal(WithZ(world)))); };
  Vec2 toLeft{0};
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 point = points[i]->position2();
    // The last point has no stretch after it and reuses the direction of the one before. With
    // width 0.5 and a stretch running right, the vertices lie 0.25 above and below the point.
    if (i + 1 < points.size()) toLeft = Perpendicular(Normalized(points[i + 1]->position2() - point)) * width / 2.f;
    mesh.vertices[2 * i] = local(point + toLeft);
    mesh.vertices[2 * i + 1] = local(point - toLeft);
  }
  mesh.RecalculateBounds();
}
