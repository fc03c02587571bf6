/*
 * Turns a list of points into a flat ribbon of triangles. Drawing first places the points and
 * drops repeats, then finds the colour and the offset to the left edge at each, and lastly builds
 * the triangles. The width is applied after the points are placed, so the matrix doesn't scale it.
 * Lengths are measured in three dimensions, but directions and offsets only in x and y.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// A sharp corner is cut short, rather than reaching out more than twice the width.
constexpr float bluntestCorner = 0.5f;
constexpr int endPieces = 8;

/// The line at one of its points.
struct Section {
  Vertex middle;
  Vec2 side;  ///< To the left edge.
};

std::vector<Vec3> DistinctPoints(const LineRenderer& line, const Mat4& toWorld) {
  std::vector<Vec3> points;
  const auto add = [&](Vec3 local) {
    const Vec3 point(toWorld * Vec4(local, 1));
    // Drops a point within 0.0001 of the last one kept in x and y, even if z differs, since the
    // piece between them would have no direction to take a normal from.
    if (points.empty() || SqrLength(XY(point - points.back())) > 1e-8f) points.push_back(point);
  };
  for (const Vec3 point : line.points) add(point);
  if (line.loop && !line.points.empty()) add(line.points.front());
  return points;
}

// Needs two points or more, which `Draw` checks: with a single one the total length, which is
// divided by, would be 0.
std::vector<Section> SectionsOf(const LineRenderer& line, const std::vector<Vec3>& points) {
  const size_t last = points.size() - 1;
  std::vector<float> distances{0};
  for (size_t i = 1; i <= last; ++i) distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  const auto normalOf = [&](size_t piece) { return Perpendicular(Normalized(XY(points[piece + 1] - points[piece]))); };

  std::vector<Section> sections;
  for (size_t i = 0; i <= last; ++i) {
    // In a loop the last point repeats the first, so both take the last piece as incoming and the
    // first as outgoing, and their edges run the same way at the seam.
    const Vec2 in = normalOf(i > 0 ? i - 1 : line.loop ? last - 1 : 0);
    const Vec2 out = normalOf(i < last ? i : line.loop ? 0 : last - 1);
    const Vec2 normal = Normalized(in + out);
    const float along = distances[i] / distances.back();
    const float halfWidth = line.width * line.widthCurve.Evaluate(along) / 2;
    // Lengthens the offset so that the ribbon keeps its width round a bend: at a right angle the
    // dot product is 0.71, which gives 1.41 half widths.
    sections.push_back({{points[i], line.colors.Evaluate(along) * line.color, {along, 0.5f}},
                        normal * (halfWidth / std::max(glm::dot(normal, in), bluntestCorner))});
  }
  return sections;
}

class Ribbon {
 public:
  Ribbon(const std::vector<Section>& sections, bool roundEnds) {
    for (const Section& section : sections) {
      const int left = Add(section.middle, section.side, 1), right = Add(section.middle, -section.side, 0);
      // Vertices come in pairs, left then right. The second section adds 2 and 3, and makes the
      // triangles 0, 1, 3 and 0, 3, 2.
      if (left > 0) indices.insert(indices.end(), {left - 2, right - 2, right, left - 2, right, left});
    }
    if (!roundEnds) return;
    AddEnd(sections.front().middle, sections.front().side);
    AddEnd(sections.back().middle, -sections.back().side);
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;

 private:
  int Add(const Vertex& middle, Vec2 offset, float across) {
    vertices.push_back({middle.position + WithZ(offset), middle.color, {middle.uv.x, across}});
    return static_cast<int>(vertices.size()) - 1;
  }

  // Fans out half a turn from the given side, in steps of 22.5 degrees. The far end is given its
  // right side, so that it bulges forwards where the near one bulges backwards.
  void AddEnd(const Vertex& middle, Vec2 side) {
    const int first = Add(middle, side, 0.5f);
    for (int i = 1; i <= endPieces; ++i) {
      const int added = Add(middle, Rotated(side, 180.f * static_cast<float>(i) / endPieces), 0.5f);
      if (i > 1) indices.insert(indices.end(), {first, added - 1, added});
    }
  }
};

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("width", &LineRenderer::width)
      .Field("widthCurve", &LineRenderer::widthCurve)
      .Field("colors", &LineRenderer::colors)
      .Field("loop", &LineRenderer::loop)
      .Field("roundEnds", &LineRenderer::roundEnds)
      .Field("shadow", &LineRenderer::shadow);
}
ENGINE_COMPONENT(LineRenderer);

Bounds LineRenderer::localBounds() const { return Bounds::Of(points).Grown(width / 2); }

void LineRenderer::Draw(Painter& painter, const Mat4& toWorld) const {
  const std::vector<Vec3> placed = DistinctPoints(*this, toWorld);
  if (placed.size() < 2) return;
  const Ribbon ribbon(SectionsOf(*this, placed), roundEnds && !loop);
  // Painted before the ribbon, to lie under it. The alphas are multiplied, so the shadow fades
  // where the line does.
  if (shadow) {
    std::vector<Vertex> cast = ribbon.vertices;
    for (Vertex& vertex : cast) {
      vertex.position += WithZ(Mesh::shadowOffset);
      vertex.color = Mesh::shadowColor.WithAlpha(Mesh::shadowColor.a * vertex.color.a);
    }
    painter.Triangles(cast, ribbon.indices, material.get());
  }
  painter.Triangles(ribbon.vertices, ribbon.indices, material.get());
}

}  // namespace engine
