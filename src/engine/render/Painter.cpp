#include "engine/render/Painter.h"

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

template <class T>
T AtOr(const std::vector<T>& list, size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

Vec3 Blended(const Mesh& mesh, size_t vertex, std::span<const float> weights) {
  Vec3 position = mesh.vertices[vertex];
  for (size_t shape = 0; shape < std::min(mesh.blendShapes.size(), weights.size()); ++shape) {
    position += AtOr(mesh.blendShapes[shape], vertex, Vec3(0)) * (weights[shape] / 100);
  }
  return position;
}

/// The same sums as a whole matrix times (point, 1), in the same order, without the fourth row.
Vec3 Moved(const Mat4& matrix, Vec3 point) {
  return (Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y) + (Vec3(matrix[2]) * point.z + Vec3(matrix[3]));
}

const Material* MaterialOfPart(const MeshStyle& style, size_t slot) {
  if (slot == 0) return style.material;
  return slot <= style.otherMaterials.size() ? style.otherMaterials[slot - 1].get() : nullptr;
}

}  // namespace

Painter::Painter(Gpu& gpu, const Mat4& viewProjection, const Shader& defaultShader)
    : gpu_(gpu),
      viewProjection_(viewProjection),
      defaultShader_(defaultShader),
      vertices_(gpu.batchVertices),
      indices_(gpu.batchIndices) {}

const Material& Painter::Use(const Material* material, const Texture* texture, bool writesDepth) {
  static const Material plain;
  const Material& used = material ? *material : plain;
  const State wanted{used.shader ? used.shader.get() : &defaultShader_, texture ? texture : used.texture.get(),
                     used.hasValues() ? &used : nullptr, used.blend, writesDepth};
  if (wanted != state_) Flush();
  state_ = wanted;
  return used;
}

void Painter::Push(const Vertex& vertex, const Material& material) {
  vertices_.push_back({vertex.position, Texture::ToPixel(vertex.color * material.color),
                       vertex.uv * material.textureScale + material.textureOffset});
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material* material,
                        const Texture* texture) {
  const Material& used = Use(material, texture, false);
  const size_t first = vertices_.size();
  for (const Vertex& vertex : vertices) Push(vertex, used);
  for (const int index : indices) indices_.push_back(static_cast<uint32_t>(first + index));
}

void Painter::Quads(std::span<const Vertex> vertices, const Material* material, const Texture* texture) {
  constexpr std::array quad{0, 1, 2, 0, 2, 3};
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) Triangles(vertices.first(4), quad, material, texture);
}

void Painter::Fill(const Rect& area, Color color, const Material* material, const Texture* texture) {
  const auto corner = [&](Vec2 uv) { return Vertex{WithZ(area.min + area.size() * uv), color, uv}; };
  Quads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, material, texture);
}

void Painter::FillConvex(std::span<const Vec2> corners, const Mat4& matrix, Color color, const Material* material) {
  const Material& used = Use(material, nullptr, false);
  const auto first = static_cast<uint32_t>(vertices_.size());
  const Texture::Pixel packed = Texture::ToPixel(color * used.color);
  for (const Vec2 corner : corners)
    vertices_.push_back({Vec3(matrix * Vec4(corner, 0, 1)), packed, used.textureOffset});
  for (uint32_t i = first + 2; i < vertices_.size(); ++i) indices_.insert(indices_.end(), {first, i - 1, i});
}

void Painter::Line(Vec3 from, Vec3 to, float width, Color color) {
  const Vec3 side = WithZ(Perpendicular(Normalized(XY(to - from))) * (width / 2));
  Quads(std::array<Vertex, 4>{{{from - side, color}, {to - side, color}, {to + side, color}, {from + side, color}}});
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& matrix, const MeshStyle& style) {
  const Mesh::Part whole{mesh.vertices.size(), mesh.triangles.size()};
  const float scale = std::sqrt(std::abs(Cross(Vec2(matrix[0]), Vec2(matrix[1]))));
  const Vec3 shadowShift = WithZ(Mesh::shadowOffset * scale);
  const bool blends = !mesh.blendShapes.empty() && !style.blendWeights.empty();
  Mesh::Part done;
  for (const Mesh::Part& part : mesh.parts.empty() ? std::span(&whole, 1) : mesh.parts) {
    const Material& material = Use(MaterialOfPart(style, part.material), nullptr, mesh.solid);
    const size_t first = vertices_.size();
    vertices_.resize(first + (part.vertexEnd - done.vertexEnd));
    PackedVertex* out = &vertices_[first];
    // A drawing's neighbouring vertices mostly share their colour, which is then packed once.
    std::optional<Color> lastColor;
    Texture::Pixel packed;
    for (size_t i = done.vertexEnd; i < part.vertexEnd; ++i, ++out) {
      const Color color = i < mesh.colors.size() ? mesh.colors[i] : Color::white;
      if (std::exchange(lastColor, color) != color) packed = Texture::ToPixel(color * style.tint * material.color);
      const Vec3 position = Moved(matrix, blends ? Blended(mesh, i, style.blendWeights) : mesh.vertices[i]);
      const float lift = i < mesh.lifts.size() ? mesh.lifts[i] : 0.f;
      const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
      *out = {position + shadowShift * lift, packed, uv * material.textureScale + material.textureOffset};
    }
    for (size_t i = done.indexEnd; i < part.indexEnd; ++i) {
      const size_t index = mesh.triangles[i];
      if (index < done.vertexEnd || index >= part.vertexEnd) {
        indices_.resize(indices_.size() - (i - done.indexEnd));
        Fail("a triangle names the missing vertex {}", mesh.triangles[i]);
      }
      indices_.push_back(static_cast<uint32_t>(first + index - done.vertexEnd));
    }
    done = part;
  }
}

bool Painter::Sees(const Bounds& bounds, const Mat4& matrix) const {
  const bool inPerspective = viewProjection_[2].w != 0 || viewProjection_[3].w != 1;
  return inPerspective || bounds.Transformed(viewProjection_ * matrix).rect().Overlaps({Vec2(-1), Vec2(1)});
}

void Painter::SetClip(std::optional<Rect> pixels) {
  if (pixels != clip_) Flush();
  clip_ = pixels;
}

void Painter::Flush() {
  if (!indices_.empty()) gpu_.Draw(state_, viewProjection_, clip_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
