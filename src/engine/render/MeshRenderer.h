#pragma once

#include <array>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// `material`, then `otherMaterials`.
  std::vector<AssetPtr<Material>> materials() const;
  void SetMaterials(std::span<const AssetPtr<Material>> all);

  Bounds localBounds() const override { return mesh ? mesh->bounds() : Bounds{}; }
  bool hasSteadyBounds() const override { return true; }
  bool solid() const override { return mesh && mesh->solid; }
  void Draw(Painter& painter, const Mat4& toWorld) const override;

  AssetPtr<Mesh> mesh;
  std::vector<AssetPtr<Material>> otherMaterials;  ///< For the mesh's parts 1 and up.
  Vec2 blendWeights{0};                            ///< Of the mesh's two blend shapes, 0 to 100.
  /// For a mesh that must meet other things where they are drawn. It gets the smoothed pose, and may only move
  /// vertices.
  Callback<void(const Mat4& toWorld)> beforeDraw;
};

}  // namespace engine
