/*
 * Builds, joins and measures meshes, and registers how they and sprites are loaded from SVG
 * drawings. Vertices are added through `AddVertex`, which keeps colours and lifts in step with
 * them. The bounds don't follow such changes until `RecalculateBounds` is called.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/render/svg/Drawing.h"

namespace engine {

Bounds Bounds::Of(std::span<const Vec3> points) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Include(point);
  return bounds;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The infinite limits of an empty box would turn into NaN below.
  if (empty()) return {};
  const Vec3 middle(matrix * Vec4(center(), 1));
  Vec3 reach(0);
  // Adds up how far each half side reaches along every axis, whatever its sign. A square of side 2
  // turned by 45 degrees reaches 0.71 + 0.71 = 1.41.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
  return {middle - reach, middle + reach};
}

void Mesh::Describe(Type<Mesh>& type) {
  // May run on any thread, so the function must touch nothing but what it is given.
  type.Files("art", ".svg",
             [](Mesh& mesh, std::string_view text, Problems& problems) {
               svg::BuildMesh(svg::ReadDrawing(text, problems), mesh);
             })
      .ParsedOnAnyThread();
}
ENGINE_ASSET(Mesh);

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  colors.clear();
  uvs.clear();
  lifts.clear();
  blendShapes.clear();
  parts.clear();
  bounds_ = {};
}

int Mesh::AddVertex(Vec3 position, Color color, float lift) {
  // Fills up lists that were left empty or short, so that the new entries land at the new vertex's
  // index.
  colors.resize(vertices.size());
  lifts.resize(vertices.size());
  vertices.push_back(position);
  colors.push_back(color);
  lifts.push_back(lift);
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
  const int first = static_cast<int>(vertices.size());
  // Lifts are lengths, so they grow by the root of the change in area: scaling x by 2 and y by 8
  // gives 4. Mirroring doesn't make it negative.
  const float scale = std::sqrt(std::abs(Cross(Vec2(matrix[0]), Vec2(matrix[1]))));
  for (size_t i = 0; i < other.vertices.size(); ++i) {
    AddVertex(Vec3(matrix * Vec4(other.vertices[i], 1)), i < other.colors.size() ? other.colors[i] * tint : tint,
              i < other.lifts.size() ? other.lifts[i] * scale : 0);
  }
  for (const int index : other.triangles) triangles.push_back(first + index);
}

void Mesh::RecalculateBounds() {
  bounds_ = Bounds::Of(vertices);
  if (blendShapes.empty()) return;
  // Each blend shape may be weighed in wholly or not at all, alone or with the others.
  for (size_t vertex = 0; vertex < vertices.size(); ++vertex) {
    std::vector<Vec3> reached{vertices[vertex]};
    for (const std::vector<Vec3>& shape : blendShapes) {
      if (vertex >= shape.size()) continue;
      // The count is fixed before the loop adds to the list, so each shape doubles the points:
      // three shapes give up to 8 for every vertex.
      for (size_t i = 0, count = reached.size(); i < count; ++i) reached.push_back(reached[i] + shape[vertex]);
    }
    for (const Vec3 point : reached) bounds_.Include(point);
  }
}

int Mesh::materialCount() const {
  // One past the highest index, not the number of different ones: parts with materials 0 and 2
  // give 3.
  return parts.empty() ? 1 : std::ranges::max(parts, {}, &Part::material).material + 1;
}

void Sprite::Describe(Type<Sprite>& type) {
  type.Folder("sprites").Provided([](Sprite& sprite, std::string_view name) {
    if (!Content::Exists(fmt::format("art/{}.svg", name))) return false;
    // Copies the mesh's part only, so the sprite has its own vertices.
    static_cast<Mesh&>(sprite) = *LoadAsset<Mesh>(name);
    return true;
  });
}
ENGINE_ASSET(Sprite);

}  // namespace engine
