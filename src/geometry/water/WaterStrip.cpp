/*
 * Builds the strip mesh that both kinds of water animate by moving its top vertices.
 */
#include "geometry/water/WaterStrip.h"

#include "engine/render/Mesh.h"

using namespace engine;

AssetPtr<Mesh> MakeWaterStrip(Rect area, int strips) {
  const auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i <= strips; ++i) {
    // Needs at least one strip, or this divides by zero; both callers clamp their count to 1.
    const float along = static_cast<float>(i) / static_cast<float>(strips);
    const float x = Lerp(area.min.x, area.max.x, along);
    mesh->vertices.insert(mesh->vertices.end(), {{x, area.min.y, 0}, {x, area.max.y, 0}});
    mesh->uvs.insert(mesh->uvs.end(), {{along, 0}, {along, 1}});
    if (i > 0) mesh->AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  mesh->RecalculateBounds();
  return mesh;
}
