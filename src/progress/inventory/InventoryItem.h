#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {
class AudioClip;
class Material;
class Mesh;
class MeshImage;
class MeshRenderer;
}  // namespace engine

/// What objects and hats have in common.
class InventoryItem : public engine::Asset {
 public:
  static void Describe(engine::Type<InventoryItem>& type);

  /// Posed for the interface. Null empties the image.
  static void Show(const InventoryItem* item, engine::MeshImage& image);
  void ShowIn(engine::MeshRenderer& renderer) const;

  int UniqueID = 0;  ///< Names it in saves: never change one.
  int Price = 1;
  engine::AssetPtr<engine::AudioClip> SFX_OnGet;
  engine::AssetPtr<engine::Mesh> Mesh;
  std::vector<engine::AssetPtr<engine::Material>> Materials;
  // Its pose wherever the interface draws it.
  engine::Vec3 InventoryScale{1};
  engine::Vec3 InventoryOffset{0};
  engine::Vec3 InventoryRotation{0};
};
