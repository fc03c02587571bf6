#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

/// A box in space.
struct Bounds {
  static Bounds Of(std::span<const Vec3> points);

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Rect rect() const { return {Vec2(min), Vec2(max)}; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  Bounds Grown(float margin) const { return {min - Vec3(margin, margin, 0), max + Vec3(margin, margin, 0)}; }
  Bounds Transformed(const Mat4& matrix) const;
  friend bool operator==(const Bounds&, const Bounds&) = default;

  Vec3 min{infinity}, max{-infinity};
};

/// Coloured triangles, drawn in order. "village/house" is art/village/house.svg; code may also fill one in, and then
/// calls `RecalculateBounds`. Its bounds hold it at any weights of its blend shapes from 0 to 100. Every per-vertex
/// list but `vertices` may be left empty.
class Mesh : public Asset {
 public:
  /// A run of vertices and the triangles between them that is drawn with one of the renderer's materials.
  struct Part {
    size_t vertexEnd = 0;
    size_t indexEnd = 0;
    int material = 0;
  };

  /// Where a paper shadow of lift 1 falls, whichever way the mesh is turned.
  static constexpr Vec2 shadowOffset{0.07f, -0.09f};
  static constexpr Color shadowColor{0.17f, 0.12f, 0.22f, 0.17f};

  static void Describe(Type<Mesh>& type);

  void Clear();
  /// Returns the new vertex's index.
  int AddVertex(Vec3 position, Color color = Color::white, float lift = 0);
  void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
  /// The corners go round the quad.
  void AddQuad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
  /// Adds a moved and tinted copy of another mesh, without its parts and blend shapes.
  void Append(const Mesh& other, const Mat4& matrix, Color tint = Color::white);
  void RecalculateBounds();

  const Bounds& bounds() const { return bounds_; }
  int materialCount() const;

  std::vector<Vec3> vertices;
  std::vector<int> triangles;  ///< Three indices each.
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<float> lifts;                    ///< Above 0 for the vertices of a paper shadow.
  std::vector<std::vector<Vec3>> blendShapes;  ///< Each holds how far every vertex moves at weight 100.
  std::vector<Part> parts;                     ///< Without any, all of it takes the first material.
  Rect frame;                                  ///< The drawing's view box.
  bool solid = false;                          ///< Has thickness, so it hides its own far side by depth.

 private:
  Bounds bounds_;
};

/// A drawing that is fitted into a rectangle by its `frame`. It has the same name as the mesh.
class Sprite : public Mesh {
 public:
  static void Describe(Type<Sprite>& type);
};

}  // namespace engine
