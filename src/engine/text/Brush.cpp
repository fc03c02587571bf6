#include "engine/text/Brush.h"

#include "engine/render/Mesh.h"

namespace engine {

std::vector<Vertex> Brush::TrianglesOf(const Sprite& sprite, const Rect& area) {
  std::vector<Vertex> vertices;
  if (sprite.frame.width() <= 0 || sprite.frame.height() <= 0) return vertices;
  vertices.reserve(sprite.triangles.size());
  for (const int index : sprite.triangles) {
    const float lift = sprite.lifts.empty() ? 0 : sprite.lifts[index];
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
  std::vector<int> indices(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
  painter->Triangles(vertices, indices, material, texture);
}

Color Brush::Shade(Color color) const {
  const Color tinted = color * tint;
  return silhouette ? silhouette->WithAlpha(silhouette->a * tinted.a) : tinted;
}

Brush Brush::Tinted(Color color) const {
  Brush tinted = *this;
  tinted.tint = tint * color;
  return tinted;
}

Brush Brush::Shifted(Vec2 offset) const {
  Brush shifted = *this;
  shifted.matrix[3] = matrix * Vec4(offset, 0, 1);
  return shifted;
}

}  // namespace engine
