/*
 * Samples the outlines of boxes and polygons, moves the samples along their normals by the
 * modifiers' forces, and fills the result. For each block the order must be Create, Modify,
 * CreateMesh, as each step reads the vertices the one before it wrote. A polygon remembers the
 * corner positions it was built from and, when one has moved, has its container run its blocks
 * again.
 */
#include "geometry/terrain/Vertex3000.h"

#include "engine/content/Type.h"
#include "engine/render/DebugDraw.h"
#include "geometry/terrain/MeshColliders.h"

using namespace engine;

namespace Bobolulu::Terrain::Vertex3000 {
namespace {
constexpr int maxColliderPoints = 100000;
}

void Vertex3000::Describe(Type<Vertex3000>& type) { type.Order(Order::Engine); }
ENGINE_COMPONENT(Vertex3000);

void Vertex3000::Create(bool createCollider) {
  const std::vector<VertexModifier*> modifiers = object().GetAllInChildren<VertexModifier>();
  for (VertexBlock* block : object().GetAllInChildren<VertexBlock>()) {
    block->Create();
    block->Modify(modifiers);
    if (createCollider) block->CreateMesh();
  }
}

void VertexModifier::Describe(Type<VertexModifier>& type) {
  type.Field("Radius", &VertexModifier::Radius).Field("Strength", &VertexModifier::Strength);
}
ENGINE_COMPONENT(VertexModifier);

void VertexBlock::Describe(Type<VertexBlock>& type) {
  type.Required("Object", &VertexBlock::Object)
      .Field("FlipMesh", &VertexBlock::FlipMesh)
      .Field("CreateCollider", &VertexBlock::CreateCollider)
      .Field("DrawNormals", &VertexBlock::DrawNormals)
      .Field("Distance", &VertexBlock::Distance);
}

Vec2 VertexBlock::Force(Vec2 vertex, Vec2 normal, const VertexModifier& modifier) {
  const Vec2 center = modifier.transform().position2();
  const float distance = glm::distance(vertex, center);
  if (modifier.Strength == 0 || distance >= modifier.Radius) return Vec2(0);
  // Splits the way to the centre into a part along the normal and the distance left beside it,
  // which needs a normal of length 1.
  const float ahead = glm::dot(normal, center - vertex);
  const float aside = glm::distance(center, vertex + ahead * normal);
  const float reach = std::sqrt(std::max(0.f, modifier.Radius - aside * aside));
  // The last factor fades the push towards the radius: halfway out, half of it is left. A zero
  // normal gives no push at all, which is how FixedCorners pins a vertex.
  return normal * ((reach - ahead) * modifier.Strength * (1 - distance / modifier.Radius));
}

Vec2 VertexBlock::TotalForce(Vec2 vertex, Vec2 normal, Modifiers modifiers) {
  Vec2 total(0);
  for (const VertexModifier* modifier : modifiers) total += Force(vertex, normal, *modifier);
  return total;
}

void VertexBlock::Modify(Modifiers modifiers) {
  // Starts again from the unmoved outline, where the forces are measured too, so repeated calls
  // don't pile up.
  ModifiedVertices = Vertices;
  for (size_t i = 0; i < Vertices.size(); ++i) ModifiedVertices[i] += TotalForce(Vertices[i], Normals[i], modifiers);
}

void VertexBlock::CreateMesh() { FillOutline(*Object, ModifiedVertices, FlipMesh, CreateCollider, maxColliderPoints); }

void VertexBlock::DrawOutline() const {
  for (size_t i = 0; i < ModifiedVertices.size(); ++i) {
    const size_t next = (i + 1) % ModifiedVertices.size();
    DebugDraw::Line(WithZ(Vertices[i]), WithZ(Vertices[next]));
    if (ModifiedVertices[i] != Vertices[i] || ModifiedVertices[next] != Vertices[next]) {
      DebugDraw::Line(WithZ(ModifiedVertices[i]), WithZ(ModifiedVertices[next]), Color::yellow);
    }
    if (DrawNormals) DebugDraw::Line(WithZ(Vertices[i]), WithZ(Vertices[i] + Normals[i] / 4.f), Color::green);
  }
}

void VertexBlock::StartOutline() {
  // Both kinds of block divide by Distance to count their samples.
  if (Distance <= 0) Fail("the Distance of {} must be positive", object().path());
  Vertices.clear();
  Normals.clear();
  ModifiedVertices.clear();
}

void VertexBlock::AddEdge(Vec2 from, Vec2 to, float samples, Vec2 normal) {
  // A fractional count keeps the spacing exact and leaves a shorter gap at the end: an edge of
  // 0.25 at a Distance of 0.1 asks for 2.5 samples and gets them at 0, 0.1 and 0.2.
  for (int k = 0; k < samples; ++k) {
    Vertices.push_back(Lerp(from, to, k / samples));
    Normals.push_back(normal);
  }
}

void VertexBlockBox::Describe(Type<VertexBlockBox>& type) {
  type.Base<VertexBlock>().Required("Size", &VertexBlockBox::Size);
}
ENGINE_COMPONENT(VertexBlockBox);

void VertexBlockBox::Create() {
  StartOutline();
  const Rect box = Rect::Around(transform().position2(), Size);
  const Vec2 topLeft(box.min.x, box.max.y), bottomRight(box.max.x, box.min.y);
  const Vec2 samples = Size / Distance;
  AddEdge(topLeft, box.max, samples.x, up2);
  // A box without height keeps only its top edge, since the bottom one would retrace it.
  if (samples.y <= 0) return;
  AddEdge(box.max, bottomRight, samples.y, right2);
  AddEdge(bottomRight, box.min, samples.x, -up2);
  AddEdge(box.min, topLeft, samples.y, -right2);
}

void VertexBlockPolygon::Describe(Type<VertexBlockPolygon>& type) {
  type.Base<VertexBlock>().Field("FixedCorners", &VertexBlockPolygon::FixedCorners);
}
ENGINE_COMPONENT(VertexBlockPolygon);

void VertexBlockPolygon::Create() {
  StartOutline();
  Points.clear();
  builtCorners_.clear();
  for (const engine::Object* corner : object().Subtree()) {
    Points.push_back(&corner->transform());
    builtCorners_.push_back(corner->transform().position2());
  }
  for (size_t i = 0; i < builtCorners_.size(); ++i) {
    const Vec2 from = builtCorners_[i], to = builtCorners_[(i + 1) % builtCorners_.size()];
    // Rounding the count spreads the samples evenly up to the next corner: 1.04 at a Distance of
    // 0.1 gives 10 samples, 0.104 apart. An edge shorter than half of Distance gets none.
    AddEdge(from, to, Round(glm::distance(from, to) / Distance), Perpendicular(Normalized(to - from)));
    if (FixedCorners && !Normals.empty()) Normals.back() = Vec2(0);
  }
}

void VertexBlockPolygon::OnUpdate() {
  const auto positionOf = [](Ref<Transform> corner) { return corner->position2(); };
  // Create renews both lists, so one move causes one rebuild. Without a container above it the
  // polygon stays as it was built.
  if (std::ranges::equal(Points, builtCorners_, {}, positionOf)) return;
  if (Vertex3000* container = object().GetInParent<Vertex3000>()) container->Create();
}

}  // namespace Bobolulu::Terrain::Vertex3000
