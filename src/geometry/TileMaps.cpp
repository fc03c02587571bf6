/*
 * Registers the fields of the map and tile assets under the names that content uses for them. A
 * map nests its layers and each layer its grid of tile numbers, while a tileset holds the tiles
 * that those numbers stand for.
 */
#include "geometry/TileMaps.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"

using namespace engine;

// The shorthand lets the rows stand for the whole grid: in [[1, 2], [3, 4]], row 1, column 0 holds
// tile 3.
void MapAsset::IntGrid::Describe(Type<IntGrid>& type) { type.Field("Y", &IntGrid::Y).Shorthand("Y"); }

// The layer's width and height are fields of their own and aren't derived from the rows of
// `tiles`.
void MapAsset::Layer::Describe(Type<Layer>& type) {
  type.Field("ID", &Layer::ID)
      .Field("Name", &Layer::Name)
      .Field("tiles", &Layer::tiles)
      .Field("Offset", &Layer::Offset)
      .Field("layerType", &Layer::layerType)
      .Field("AllowMerging", &Layer::AllowMerging)
      .Field("ChunkSize", &Layer::ChunkSize)
      .Field("material", &Layer::material)
      .Field("zPos", &Layer::zPos)
      .Field("PhysicsLayer", &Layer::PhysicsLayer)
      .Field("MergeBoxColliders", &Layer::MergeBoxColliders)
      .Field("MaxMergedColliders", &Layer::MaxMergedColliders)
      .Field("physMat", &Layer::physMat)
      .Field("active", &Layer::active)
      .Field("width", &Layer::width)
      .Field("height", &Layer::height);
}

void MapAsset::Describe(Type<MapAsset>& type) {
  type.Field("TMX", &MapAsset::TMX)
      .Field("Layers", &MapAsset::Layers)
      .Field("width", &MapAsset::width)
      .Field("height", &MapAsset::height);
}
ENGINE_ASSET(MapAsset);

// Zero is a valid layer and depth, so `ForceLayer` and `FixedZPosition` are separate switches that
// tell a chosen zero from an unset value.
void TileSO::Describe(Type<TileSO>& type) {
  type.Field("prefab", &TileSO::prefab)
      .Field("ForceCollider", &TileSO::ForceCollider)
      .Field("NodeType", &TileSO::NodeType)
      .Field("keepMaterial", &TileSO::keepMaterial)
      .Field("FixedZPosition", &TileSO::FixedZPosition)
      .Field("ZPosition", &TileSO::ZPosition)
      .Field("ForceLayer", &TileSO::ForceLayer)
      .Field("ForcedLayer", &TileSO::ForcedLayer)
      .Field("ForceStaticFlags", &TileSO::ForceStaticFlags)
      .Field("canBeBoxMerged", &TileSO::canBeBoxMerged)
      .Field("RandomRotation", &TileSO::RandomRotation)
      .Field("notAnObstacleIfAbove", &TileSO::notAnObstacleIfAbove);
}
ENGINE_ASSET(TileSO);

void TilesetSO::Describe(Type<TilesetSO>& type) {
  type.Field("prefabs", &TilesetSO::prefabs).Field("tiles", &TilesetSO::tiles);
}
ENGINE_ASSET(TilesetSO);

ENGINE_COMPONENT(MapManager);
