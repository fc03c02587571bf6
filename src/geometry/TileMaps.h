#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class PhysicsMaterial;
}  // namespace engine

/// A map of numbered tiles in layers, with the options for building it.
class MapAsset : public engine::Asset {
 public:
  enum class LayerType { COLLISION, NO_COLLISION, HIDEOUT, OTHER };

  /// In content: a list of rows.
  struct IntGrid {
    static void Describe(engine::Type<IntGrid>& type);

    int& operator()(int rowIndex, int colIndex) { return Y.at(rowIndex).at(colIndex); }
    int operator()(int rowIndex, int colIndex) const { return Y.at(rowIndex).at(colIndex); }

    std::vector<std::vector<int>> Y;
  };

  struct Layer {
    static void Describe(engine::Type<Layer>& type);

    /// Higher numbers come first.
    int CompareTo(const Layer& compareLayer) const { return (compareLayer.ID > ID) - (compareLayer.ID < ID); }

    int ID = 0;
    std::string Name = "Layer";
    IntGrid tiles;
    engine::Vec2i Offset{0};
    LayerType layerType = LayerType::COLLISION;
    bool AllowMerging = true;
    int ChunkSize = 5;
    engine::AssetPtr<engine::Material> material;
    float zPos = 0;
    int PhysicsLayer = 0;
    bool MergeBoxColliders = false;
    int MaxMergedColliders = 10;
    engine::AssetPtr<engine::PhysicsMaterial> physMat;
    bool active = true;
    int width = 0, height = 0;
  };

  static void Describe(engine::Type<MapAsset>& type);

  std::string TMX;  ///< The file that it was imported from.
  std::vector<Layer> Layers;
  int width = 0, height = 0;
};

/// What one kind of tile becomes.
class TileSO : public engine::Asset {
 public:
  enum class ForceColliderEnum { DONOTHING, FORCE_COLLIDER, FORCE_NOCOLLIDER };
  enum class PathfindingNodeType { WALKABLE, SWIMMABLE, NOTWALKABLE };

  static void Describe(engine::Type<TileSO>& type);

  engine::Prefab prefab;
  ForceColliderEnum ForceCollider = ForceColliderEnum::DONOTHING;
  PathfindingNodeType NodeType = PathfindingNodeType::WALKABLE;
  bool keepMaterial = false;
  bool FixedZPosition = false;
  float ZPosition = 0;
  bool ForceLayer = false;
  int ForcedLayer = 0;
  bool ForceStaticFlags = false;
  bool canBeBoxMerged = false;
  bool RandomRotation = false;
  bool notAnObstacleIfAbove = false;
};

/// Entry i describes tile number i.
class TilesetSO : public engine::Asset {
 public:
  static constexpr size_t usualSize = 64;

  static void Describe(engine::Type<TilesetSO>& type);

  std::vector<engine::Prefab> prefabs{usualSize};
  std::vector<engine::AssetPtr<TileSO>> tiles{usualSize};
};

/// Marks the root of a built map.
class MapManager : public engine::Component {
 public:
  using LayerType = MapAsset::LayerType;
};
