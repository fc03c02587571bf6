#pragma once

#include <initializer_list>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

/// Collects scenery that never changes into one mesh for each depth and square of the level, so that it is drawn in few
/// pieces and only where a camera looks.
class PaperLayers {
 public:
  static constexpr float tileSize = 16;

  /// For what lies around `point`.
  engine::Mesh& MeshAt(engine::Vec2 point, float z);
  /// The corners go round a convex shape.
  void AddConvex(std::span<const engine::Vec2> corners, float z, engine::Color color);
  void AddQuad(const std::array<engine::Vec2, 4>& corners, float z, engine::Color color) {
    AddConvex(corners, z, color);
  }
  /// Makes each mesh a child of `owner`. They take the material and sorting of its own mesh renderer, if it has one.
  void AttachTo(engine::Object& owner);

 private:
  std::map<std::tuple<float, int, int>, engine::Mesh> meshes_;
};
