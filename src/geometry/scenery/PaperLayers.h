#pragma once

#include <map>
#include <tuple>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

/// The scenery of one depth in one square of the level: plain shapes, and over them placed drawings.
class PaperTile : public engine::Renderer {
 public:
  struct Cutout {
    engine::AssetPtr<engine::Mesh> mesh;
    engine::Mat4 placement;
    engine::Color tint;
    engine::AssetPtr<engine::Material> material;  ///< Left out, the tile's.
  };
  struct Contents {
    std::vector<engine::Vec2> corners;
    std::vector<std::pair<size_t, engine::Color>> shapes;  ///< Each takes that many of the corners.
    std::vector<Cutout> cutouts;
    engine::Bounds bounds;
  };

  static void Describe(engine::Type<PaperTile>& type);

  engine::Bounds localBounds() const override { return contents.bounds; }
  bool hasSteadyBounds() const override { return true; }
  void Draw(engine::Painter& painter, const engine::Mat4& toWorld) const override;

  Contents contents;
};

/// Collects scenery that never changes into tiles, so that it is drawn in few pieces and only where a camera looks.
class PaperLayers {
 public:
  static constexpr float tileSize = 16;

  /// The corners go round a convex shape.
  void AddConvex(std::span<const engine::Vec2> corners, float z, engine::Color color);
  void AddQuad(const std::array<engine::Vec2, 4>& corners, float z, engine::Color color) {
    AddConvex(corners, z, color);
  }
  void AddCutout(PaperTile::Cutout cutout, float z);
  /// Makes each tile a child of `owner`. They take the material and sorting of its own mesh renderer, if it has one.
  void AttachTo(engine::Object& owner);

 private:
  PaperTile::Contents& TileAt(engine::Vec2 point, float z);

  std::map<std::tuple<float, int, int>, PaperTile::Contents> tiles_;
};
