#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Gpu;
class Mesh;
struct Bounds;

struct Vertex {
  Vec3 position{0};
  Color color;
  Vec2 uv{0};
};

/// How one mesh is to be painted.
struct MeshStyle {
  Color tint;
  const Material* material = nullptr;
  std::span<const AssetPtr<Material>> otherMaterials;  ///< For the mesh's parts 1 and up.
  std::span<const float> blendWeights;                 ///< 0 to 100.
};

/// Paints triangles over each other in the order given, in as few draw calls as their materials allow.
/// Positions are in the world for a `Renderer`, and in pixels from the bottom left for `Graphics::onOverlay`.
class Painter {
 public:
  Painter(Gpu& gpu, const Mat4& viewProjection, const Shader& defaultShader);
  Painter(const Painter&) = delete;
  ~Painter() { Flush(); }

  /// `texture` takes the place of the material's. Both must live until the painter is done.
  void Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material* material = nullptr,
                 const Texture* texture = nullptr);
  /// Every four vertices go round one quad.
  void Quads(std::span<const Vertex> vertices, const Material* material = nullptr, const Texture* texture = nullptr);
  void Fill(const Rect& area, Color color, const Material* material = nullptr, const Texture* texture = nullptr);
  void FillConvex(std::span<const Vec2> corners, const Mat4& matrix, Color color, const Material* material = nullptr);
  void Line(Vec3 from, Vec3 to, float width, Color color);
  void DrawMesh(const Mesh& mesh, const Mat4& matrix, const MeshStyle& style = {});
  /// False if nothing within those bounds would show.
  bool Sees(const Bounds& bounds, const Mat4& matrix) const;
  /// Limits what follows to a rectangle of the target's pixels.
  void SetClip(std::optional<Rect> pixels);
  void Flush();

  /// What the graphics card is given.
  struct PackedVertex {
    Vec3 position;
    glm::u8vec4 color;
    Vec2 uv;
  };
  /// What triangles must share to be drawn together.
  struct State {
    friend bool operator==(const State&, const State&) = default;

    const Shader* shader = nullptr;
    const Texture* texture = nullptr;
    const ShaderValues* values = nullptr;
    Material::Blend blend = Material::Blend::Alpha;
    bool writesDepth = false;
  };

 private:
  const Material& Use(const Material* material, const Texture* texture, bool writesDepth);
  void Push(const Vertex& vertex, const Material& material);

  Gpu& gpu_;
  Mat4 viewProjection_;
  const Shader& defaultShader_;
  State state_;
  std::optional<Rect> clip_;
  std::vector<PackedVertex>& vertices_;
  std::vector<uint32_t>& indices_;
};

}  // namespace engine
