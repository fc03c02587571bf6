/*
 * Builds a strip of ground from nodes that each add a height, as a mesh and a polygon collider.
 * Create gathers the nodes first, since everything after it samples their sum through GetValue.
 * The mesh is sampled in local space, while the collider takes world points from
 * GetOptimisedPoints and shifts them back. Running Create again replaces earlier results, or
 * clears those whose Generate flag is off.
 */
#include "geometry/terrain/Terrain.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/Extensions.h"

using namespace engine;
using MethodExtensionForTransform::GetOrAddComponent;

namespace Bobolulu::Terrain {

void Terrain::Describe(Type<Terrain>& type) {
  type.Order(Order::Engine)
      .Required("Size", &Terrain::Size)
      .Field("GenerateMesh", &Terrain::GenerateMesh)
      .Field("MeshStep", &Terrain::MeshStep)
      .Field("GenerateCollider", &Terrain::GenerateCollider)
      .Field("ColliderStep", &Terrain::ColliderStep)
      .Action("Create", &Terrain::Create);
}
ENGINE_COMPONENT(Terrain);

void Terrain::Validate(Problems& problems) const {
  if (MeshStep <= 0 || ColliderStep <= 0) problems.Add("MeshStep and ColliderStep must be positive");
}

float Terrain::GetValue(float x) const {
  float height = 0;
  for (const Ref<TerrainNode> node : Nodes) height += node->GetValue(x);
  return height;
}

void Terrain::RequirePositive(float step) const {
  // The negation refuses NaN as well as zero and negatives; at a zero step the loop in GetPoints
  // would never advance.
  if (!(step > 0)) Fail("{} can't be sampled at a step of {}", object().path(), step);
}

std::vector<Vec2> Terrain::GetPoints(float step) const {
  RequirePositive(step);
  const Vec2 origin = transform().position2();
  std::vector<Vec2> points;
  // The last sample can fall short of the right edge: a width of 1 at a step of 0.3 ends 0.1
  // before it.
  for (float x = origin.x - Size.x / 2; x <= origin.x + Size.x / 2; x += step) {
    points.emplace_back(x, origin.y + GetValue(x));
  }
  return points;
}

std::vector<Vec2> Terrain::GetOptimisedPoints(float step) const {
  const std::vector<Vec2> samples = GetPoints(step);
  std::vector<Vec2> points;
  float last = 0;
  bool skipping = false;
  for (const Vec2 sample : samples) {
    if (sample.y == last) {
      skipping = true;
      continue;
    }
    // A flat run's last sample is added only once the height changes. With the terrain at height
    // 0, heights 0, 0, 2, 2, 2, 0 at x = 0 to 5 give (1, 0), (2, 2), (4, 2), (5, 0).
    if (std::exchange(skipping, false)) points.emplace_back(sample.x - step, last);
    points.push_back(sample);
    last = sample.y;
  }
  // The collider's own corner closes a last run at the terrain's height, but not a plateau.
  if (skipping && last != transform().position().y) points.push_back(samples.back());
  return points;
}

void Terrain::Create() {
  Collider = object().Get<PolygonCollider>();
  MeshFilter = object().Get<MeshRenderer>();
  Nodes.clear();
  for (TerrainNode* node : object().GetAllInChildren<TerrainNode>()) {
    // A node measures its height from this reference, so it must be set before the mesh or
    // collider is sampled.
    node->Terrain = node->object().GetInParent<Terrain>();
    Nodes.push_back(node);
  }

  if (GenerateMesh) {
    CreateMesh(MeshStep);
  } else {
    Mesh = nullptr;
    if (MeshFilter) std::exchange(MeshFilter, nullptr)->mesh = nullptr;
  }
  if (GenerateCollider) {
    CreateCollider(ColliderStep);
  } else if (Collider) {
    Collider->SetEnabled(false);
    std::exchange(Collider, nullptr)->DestroyComponent();
  }
}

void Terrain::CreateMesh(float step) {
  RequirePositive(step);
  const int columns = FloorToInt(Size.x / step);
  // Widens the columns until whole ones fill the width: 1 at a step of 0.3 gives 3 columns of
  // 0.333. A width under one step leaves two vertices and no triangles.
  const float spacing = columns > 0 ? Size.x / columns : 0;
  Mesh = std::make_shared<engine::Mesh>();
  for (int i = 0; i <= columns; ++i) {
    const float x = -Size.x / 2 + i * spacing;
    Mesh->vertices.emplace_back(x, -Size.y / 2, 0);
    Mesh->vertices.emplace_back(x, GetValue(x + transform().position().x), 0);
  }
  // Even indices are bottom vertices and odd ones top vertices, so j to j + 3 make one column,
  // split into two triangles of the same winding.
  for (int j = 0; j < 2 * columns; j += 2) {
    Mesh->AddTriangle(j, j + 1, j + 2);
    Mesh->AddTriangle(j + 3, j + 2, j + 1);
  }
  Mesh->RecalculateBounds();
  MeshFilter = &GetOrAddComponent<MeshRenderer>(object());
  MeshFilter->mesh = Mesh;
}

PolygonCollider& Terrain::CreateCollider(float step) {
  const Vec2 half = Size / 2.f;
  // The outline runs from the bottom left over the surface to the bottom right, with a corner at
  // height 0 on either side.
  std::vector<Vec2> outline{-half, {-half.x, 0}};
  for (const Vec2 point : GetOptimisedPoints(step)) outline.push_back(point - transform().position2());
  outline.insert(outline.end(), {{half.x, 0}, {half.x, -half.y}});
  Collider = &GetOrAddComponent<PolygonCollider>(object());
  Collider->SetPaths({outline});
  return *Collider;
}

void Terrain::DrawCurve() const {
  Vec3 previous = transform().position() - right * (Size.x / 2);
  for (const Vec2 point : GetOptimisedPoints(0.1f)) {
    DebugDraw::Line(previous, WithZ(point), Color::red);
    previous = WithZ(point);
    DebugDraw::Line(previous, previous - up * 0.1f, Color::red);
  }
}

void TerrainNode::Describe(engine::Type<TerrainNode>& type) {
  type.Field("Terrain", &TerrainNode::Terrain).Field("Type", &TerrainNode::Type).Field("Radius", &TerrainNode::Radius);
}
ENGINE_COMPONENT(TerrainNode);

float TerrainNode::Gauss(float x, float m, float s2) {
  return 1 / std::sqrt(2 * pi * s2) * std::exp(-(x - m) * (x - m) / (2 * s2));
}

float TerrainNode::GetValue(float x) const {
  const Vec2 position = transform().position2();
  const float from = position.x - Radius, to = position.x + Radius;
  // Equal ends would divide by zero in t and leave a zero variance.
  if (x < from || x > to || from == to) return 0;
  const float height = position.y - Terrain->transform().position().y;
  const float t = (x - from) / (to - from);
  // With this variance the bell has fallen to exp(-6.125), about 0.2% of the height, at the
  // radius, so it meets the ground with hardly a step.
  const float variance = (Radius / 3.5f) * (Radius / 3.5f);
  switch (Type) {
    case TerrainNodeType::Square:
      return height;
    case TerrainNodeType::TriangleRight:
      return t * height;
    case TerrainNodeType::TriangleLeft:
      return (x - to) / (from - to) * height;
    case TerrainNodeType::Sine:
      return std::sin(pi * t) * height;
    case TerrainNodeType::Gauss:
      return Gauss(x, position.x, variance) / Gauss(position.x, position.x, variance) * height;
    case TerrainNodeType::None:
    case TerrainNodeType::Circle:
      break;
  }
  return 0;
}

}  // namespace Bobolulu::Terrain
