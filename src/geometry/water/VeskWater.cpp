/*
 * Simulates a springy water surface as a row of columns, each tied to one top vertex of a strip
 * mesh. Enabling finds the renderer, fits collider and buoyancy to the size, then builds mesh and
 * columns at rest. From then on each frame moves the columns and writes their heights into the
 * mesh, while dynamic bodies entering the trigger push columns down.
 */
#include "geometry/water/VeskWater.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/water/WaterStrip.h"

using namespace engine;

void VeskWater::Describe(Type<VeskWater>& type) {
  type.Field("pointPerUnits", &VeskWater::pointPerUnits)
      .Field("offset", &VeskWater::offset)
      .Field("size", &VeskWater::size)
      .Field("sortingLayerID", &VeskWater::sortingLayerID)
      .Field("sortingLayerOrder", &VeskWater::sortingLayerOrder)
      .Field("dampening", &VeskWater::dampening)
      .Field("tension", &VeskWater::tension)
      .Field("neighbourTransfer", &VeskWater::neighbourTransfer)
      .Shorthand("size");
}
ENGINE_COMPONENT(VeskWater);

BoxCollider& VeskWater::boxCollider2D() const { return object().Require<BoxCollider>(); }

void VeskWater::OnEnabled() {
  // Has to come first, since the mesh and sorting steps below write through this reference.
  m_Renderer = &object().Require<MeshRenderer>();
  AdjustComponentSizes();
  RecomputeMesh();
  SetSortingLayer();
}

void VeskWater::AdjustComponentSizes() {
  boxCollider2D().SetTrigger(true);
  boxCollider2D().SetSize(size);
  boxCollider2D().SetOffset(offset);
  auto& buoyancy = object().Require<BuoyancyEffector>();
  buoyancy.density = 1.5f;
  buoyancy.surfaceLevel = size.y * 0.5f;
}

void VeskWater::RecomputeMesh() {
  // With 5 points per unit and a width of 6 this gives 4 * 6 + 1 = 25 strips, hence 26 columns.
  const int strips = std::max(1, CeilToInt(static_cast<float>(pointPerUnits - 1) * size.x) + 1);
  m_Renderer->mesh = MakeWaterStrip(Rect::Around(offset, size), strips);
  m_Columns.clear();
  for (int top = 1; top < 2 * strips + 2; top += 2) {
    const Vec3 vertex = m_Renderer->mesh->vertices[top];
    m_Columns.push_back({vertex.y, vertex.y, 0, vertex.x, top});
  }
}

void VeskWater::SetSortingLayer() {
  m_Renderer->sortingLayer = sortingLayerID;
  m_Renderer->sortingOrder = sortingLayerOrder;
}

void VeskWater::OnUpdate() {
  for (size_t i = 0; i < m_Columns.size(); ++i) {
    WaterColumn& column = m_Columns[i];
    const float left = i > 0 ? m_Columns[i - 1].currentHeight - column.currentHeight : 0;
    const float right = i + 1 < m_Columns.size() ? m_Columns[i + 1].currentHeight - column.currentHeight : 0;
    // Tension pulls towards the base height and dampening bleeds speed off. The left neighbour has
    // already moved this frame, the right one has not.
    column.velocity = dampening * column.velocity + neighbourTransfer * (left + right) +
                      tension * (column.baseHeight - column.currentHeight);
    column.currentHeight += column.velocity;
    m_Renderer->mesh->vertices[column.vertexIndex].y = column.currentHeight;
  }
}

void VeskWater::OnTriggerEnter(Collider& other) {
  if (m_Columns.empty() || !other.body() || other.body()->type() != BodyType::Dynamic) return;
  const float left = transform().PointToLocal(WithZ(other.bounds().min)).x;
  const float right = transform().PointToLocal(WithZ(other.bounds().max)).x;
  const float columnWidth = size.x / static_cast<float>(m_Columns.size());
  // A body narrower than the gap between columns can miss them all, so the range grows by a
  // column's width on both sides. At width 6, a body from -0.05 to 0.05 misses the columns at
  // -0.12 and 0.12, and the retry finds both.
  if (!Dent(left, right)) Dent(left - columnWidth, right + columnWidth);
  Log::Info("hit");
}

bool VeskWater::Dent(float left, float right) {
  bool hit = false;
  for (WaterColumn& column : m_Columns) {
    if (column.xPosition <= left || column.xPosition >= right) continue;
    column.velocity -= 0.2f;
    hit = true;
  }
  return hit;
}
