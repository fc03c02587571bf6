/*
 * Joins the inherited material and the extra ones into one list, indexed by a mesh part's material
 * slot, and passes them to the painter with the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/Painter.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("otherMaterials", &MeshRenderer::otherMaterials)
      .Field("blendWeights", &MeshRenderer::blendWeights)
      .Shorthand("mesh");
}
ENGINE_COMPONENT(MeshRenderer);

std::vector<AssetPtr<Material>> MeshRenderer::materials() const {
  std::vector<AssetPtr<Material>> all = otherMaterials;
  all.insert(all.begin(), material);
  return all;
}

void MeshRenderer::SetMaterials(std::span<const AssetPtr<Material>> all) {
  material = all.empty() ? nullptr : all.front();
  // An empty list has no first entry to skip; of three materials, two land here, for slots 1 and
  // 2.
  otherMaterials.assign(all.begin() + (all.empty() ? 0 : 1), all.end());
}

void MeshRenderer::Draw(Painter& painter, const Mat4& toWorld) const {
  // Comes first because DrawMesh packs the vertices during its call, so later moves would miss
  // this draw.
  if (beforeDraw) beforeDraw(toWorld);
  // The weights go as two adjacent floats; 50 adds half a shape's offset.
  if (mesh) painter.DrawMesh(*mesh, toWorld, {color, material.get(), otherMaterials, {&blendWeights.x, 2}});
}

}  // namespace engine
