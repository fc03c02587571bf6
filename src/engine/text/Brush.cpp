/*
 * Turns sprites into coloured triangles and hands triangles to the Painter, after moving them by
 * the brush's matrix and shading them. Tinted and Shifted return altered copies, so brushes can be
 * nested.
 */
#include "engine/text/Brush.h"

#include <numeric>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// 0, 1, 2 and on, as many as asked for. The interface paints a great many small lists of triangles a frame, so the
/// numbers are kept from one call to the next.
std::span<const int> Counting(size_t count) {
  thread_local std::vector<int> numbers;
  // The list only grows. A span from an earlier call may dangle once a larger count is asked for
  // on the same thread.
  if (const size_t had = numbers.size(); had < count) {
    numbers.resize(count);
    std::iota(numbers.begin() + static_cast<ptrdiff_t>(had), numbers.end(), static_cast<int>(had));
  }
  return std::span(numbers).first(count);
}

}  // namespace

std::vector<Vertex> Brush::TrianglesOf(const Sprite& sprite, const Rect& area) {
  std::vector<Vertex> vertices;
  if (sprite.frame.width() <= 0 || sprite.frame.height() <= 0) return vertices;
  vertices.reserve(sprite.triangles.size());
  for (const int index : sprite.triangles) {
    const float lift = sprite.lifts.empty() ? 0 : sprite.lifts[index];
    // The place within the frame, from 0 to 1 across it, which also serves as texture coordinate.
    // In a frame from -1 to 1, x = 0 gives 0.5, and lands at 12 in an area from 10 to 14.
    const Vec2 share =
        (Vec2(sprite.vertices[index]) + Mesh::shadowOffset * lift - sprite.frame.min) / sprite.frame.size();
    const Color color = sprite.colors.empty() ? Color::white : sprite.colors[index];
    vertices.push_back({WithZ(area.min + share * area.size()), color, share});
  }
  return vertices;
}

void Brush::Triangles(std::vector<Vertex> vertices, const Texture* texture) const {
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.color = Shade(vertex.color);
  }
  painter->Triangles(vertices, Counting(vertices.size()), material, texture);
}

Color Brush::Shade(Color color) const {
  const Color tinted = color * tint;
  // A silhouette of alpha 0.5 over a tinted alpha of 0.5 gives 0.25, so faded shapes cast faded
  // shadows.
  return silhouette ? silhouette->WithAlpha(silhouette->a * tinted.a) : tinted;
}

Brush Brush::Tinted(Color color) const {
  Brush tinted = *this;
  tinted.tint = tint * color;
  return tinted;
}

Brush Brush::Shifted(Vec2 offset) const {
  Brush shifted = *this;
  // The offset is in the brush's own units: at scale 2, a shift of 3 moves the origin by 6.
  shifted.matrix[3] = matrix * Vec4(offset, 0, 1);
  return shifted;
}

}  // namespace engine
