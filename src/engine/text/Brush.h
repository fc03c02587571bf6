#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class Sprite;

/// Paints flat shapes given in one object's own units.
struct Brush {
  /// A sprite's triangles, fitted to `area` by its frame, with its paper shadows in place.
  static std::vector<Vertex> TrianglesOf(const Sprite& sprite, const Rect& area);

  /// Every three vertices make a triangle.
  void Triangles(std::vector<Vertex> vertices, const Texture* texture = nullptr) const;
  Color Shade(Color color) const;
  Brush Tinted(Color color) const;
  Brush Shifted(Vec2 offset) const;

  Painter* painter = nullptr;
  Mat4 matrix{1};
  float pixelsPerUnit = 1;  ///< Roughly: it chooses how finely text is drawn.
  Color tint;
  std::optional<Color> silhouette;  ///< Replaces every colour but its alpha, for shadows and outlines.
  const Material* material = nullptr;
};

}  // namespace engine
