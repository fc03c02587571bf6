/*
 * Sorts shapes and cutouts into tiles by depth and square, then turns each tile into a child
 * object that draws itself. A single point decides the tile, so a piece may stick out of its
 * square; the tile's bounds grow to cover it.
 */
#include "geometry/scenery/PaperLayers.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Widens a cutout's bounds for the visibility test, so that one just outside the view is still
// drawn.
constexpr float shadowReach = 0.3f;

}  // namespace

void PaperTile::Describe(Type<PaperTile>& type) { type.Base<Renderer>(); }
ENGINE_COMPONENT(PaperTile);

void PaperTile::Draw(Painter& painter, const Mat4& toWorld) const {
  painter.FillConvexShapes(contents.corners, contents.shapes, toWorld, color, material.get());
  for (const auto& [mesh, placement, tint, own] : contents.cutouts) {
    const Mat4 matrix = toWorld * placement;
    if (painter.Sees(mesh->bounds().Grown(shadowReach), matrix))
      painter.DrawMesh(*mesh, matrix, {tint * color, own ? own.get() : material.get()});
  }
}

PaperTile::Contents& PaperLayers::TileAt(Vec2 point, float z) {
  // Rounding down, not towards zero, keeps x = -1 in square -1, apart from x = 1 in square 0. The
  // tile is made on first use.
  return tiles_[{z, FloorToInt(point.x / tileSize), FloorToInt(point.y / tileSize)}];
}

void PaperLayers::AddConvex(std::span<const Vec2> corners, float z, Color color) {
  if (corners.size() < 3) return;
  // Halfway between the first corner and the one opposite: a quad from (0,0) to (4,2) is filed by
  // (2,1). A corner alone could lie on the border of two squares.
  PaperTile::Contents& tile = TileAt((corners[0] + corners[corners.size() / 2]) / 2.f, z);
  tile.corners.insert(tile.corners.end(), corners.begin(), corners.end());
  // Shapes hold only a count, so they must stay in the same order as their corners.
  tile.shapes.emplace_back(corners.size(), color);
  for (const Vec2 corner : corners) tile.bounds.Include(WithZ(corner));
}

void PaperLayers::AddCutout(PaperTile::Cutout cutout, float z) {
  // The mesh must not be null. One with empty bounds is dropped before it can create a tile.
  const Bounds bounds = cutout.mesh->bounds().Transformed(cutout.placement);
  if (bounds.empty()) return;
  PaperTile::Contents& tile = TileAt(Vec2(cutout.placement[3]), z);
  tile.bounds.Include(bounds.min);
  tile.bounds.Include(bounds.max);
  tile.cutouts.push_back(std::move(cutout));
}

void PaperLayers::AttachTo(Object& owner) {
  const MeshRenderer* model = owner.Get<MeshRenderer>();
  // The collection is left empty, so a second call would not attach the same tiles again.
  for (auto& [place, contents] : std::exchange(tiles_, {})) {
    Object& piece = Object::Create("Paper", &owner.transform());
    piece.SetLayer(owner.layer());
    piece.transform().SetLocalPosition(forward * std::get<0>(place));
    piece.Add<PaperTile>([&](PaperTile& tile) {
      tile.contents = std::move(contents);
      if (!model) return;
      tile.material = model->material;
      tile.color = model->color;
      tile.sortingLayer = model->sortingLayer;
      tile.sortingOrder = model->sortingOrder;
    });
  }
}
