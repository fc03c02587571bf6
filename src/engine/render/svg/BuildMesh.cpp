/*
 * Turns the pieces of a drawing into the vertices, triangles and parts of one mesh. Pieces are
 * taken in painting order: a flat drawing gets a face for each, with a sheet's shadow before its
 * first piece, and a thick one gets a slab for each. The helpers read the current piece from
 * `piece_`, and `AddVertex` also needs the mesh's frame and its number of blend shapes, so `Build`
 * sets these before it adds geometry.
 */
#include "engine/render/Mesh.h"
#include "engine/render/svg/Drawing.h"

namespace engine::svg {
namespace {

/// Keeps the pieces of a solid drawing from fighting for the same depth.
constexpr float layerGap = 0.002f;
// Multiplied into the colour of a slab's walls to set them off from its faces; alpha stays as it
// is.
constexpr Color sideShade{0.72f, 0.68f, 0.74f, 1};

/// The part of a convex polygon where `(x - limit) * side` isn't negative.
Contour Clipped(const Contour& polygon, float limit, float side) {
  Contour kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // A corner right on the limit counts as inside for either side, so the two halves of a cut
    // share their edge without a gap.
    const bool inside = (a.x - limit) * side >= 0;
    if (inside) kept.push_back(a);
    // The ends lie on different sides here, so a.x and b.x differ and there is a width to divide
    // by. From x = 0.2 to 1 with the limit at 0.5, the crossing is 0.375 of the way along.
    if (inside != ((b.x - limit) * side >= 0)) kept.push_back(Lerp(a, b, InverseLerp(a.x, b.x, limit)));
  }
  return kept;
}

// Appends to the mesh without clearing it, and is meant for one `Build`.
class MeshBuilder {
 public:
  MeshBuilder(const Drawing& drawing, Mesh& mesh) : drawing_(drawing), mesh_(mesh) {}

  void Build() {
    const std::span<const Piece> pieces = drawing_.pieces;
    mesh_.frame = drawing_.frame;
    mesh_.solid = drawing_.thickness > 0;
    const auto morphs = [](const Piece& piece) { return piece.morphs != Piece().morphs; };
    // If one piece morphs, every vertex of the mesh gets an offset in each shape, zero for pieces
    // that stay still, so the shapes stay as long as the vertex list.
    if (std::ranges::any_of(pieces, morphs)) mesh_.blendShapes.resize(Piece().morphs.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      piece_ = &pieces[i];
      if (mesh_.solid) {
        // Later pieces are thicker, so they stand out on both sides: with a thickness of 0.1,
        // piece 3 reaches 0.05 + 0.006 = 0.056 from the middle.
        AddSlab(drawing_.thickness / 2 + layerGap * static_cast<float>(i));
      } else {
        // The first piece of a sheet brings the shadow for the whole sheet, so it comes before all
        // of that sheet's faces. No earlier piece can belong to it, hence the search from `i` on.
        if (piece_->sheet != 0 && shadowed_.insert(piece_->sheet).second) AddShadow(pieces.subspan(i));
        AddFace(0);
      }
      EndPart();
    }
    if (mesh_.parts.size() == 1 && mesh_.parts.front().material == 0) mesh_.parts.clear();
    mesh_.RecalculateBounds();
  }

 private:
  int AddVertex(Vec2 point, float z, Color color, float lift = 0) {
    // The frame maps to 0 to 1 in both directions; the lower bound keeps a frame without width or
    // height from dividing by zero.
    mesh_.uvs.push_back((point - mesh_.frame.min) / glm::max(mesh_.frame.size(), Vec2(1e-6f)));
    for (size_t i = 0; i < mesh_.blendShapes.size(); ++i) {
      // Blend shapes hold offsets from the resting point, not positions.
      mesh_.blendShapes[i].push_back(WithZ(Apply(piece_->morphs[i], point) - point));
    }
    return mesh_.AddVertex(WithZ(point, z), color, lift);
  }

  int nextVertex() const { return static_cast<int>(mesh_.vertices.size()); }

  void AddArea(const Triangulation& area, float z, Color color, float lift = 0) {
    // Taken before the points are added, since the area's own indices start at 0.
    const int first = nextVertex();
    for (const Vec2 point : area.points) AddVertex(point, z, color, lift);
    for (const int index : area.triangles) mesh_.triangles.push_back(first + index);
  }

  void AddShadow(std::span<const Piece> pieces) {
    std::vector<Contour> sheet;
    for (const Piece& piece : pieces) {
      // The shadow's vertices take the morphs of `piece_`, so a piece that moves differently can't
      // share it.
      if (piece.sheet != piece_->sheet || piece.morphs != piece_->morphs) continue;
      // Each piece is resolved by its own fill rule first, because the joint pass below no longer
      // knows which contour came from which piece.
      std::ranges::move(Silhouette(piece.contours, piece.rule), std::back_inserter(sheet));
    }
    AddArea(Tessellate(sheet.size() > 1 ? Silhouette(sheet) : sheet), 0, Mesh::shadowColor, drawing_.lift);
  }

  void AddSlab(float halfThickness) {
    AddFace(halfThickness);
    const Color side = piece_->paint.colors.Evaluate(0.5f) * sideShade;
    for (const Contour& edge : Silhouette(piece_->contours, piece_->rule)) {
      // Front and back vertices alternate, so an edge of 4 points has 8. The last quad, at i = 6,
      // wraps round to corners 6, 7, 1, 0.
      const int first = nextVertex(), count = static_cast<int>(edge.size()) * 2;
      for (const Vec2 point : edge) {
        AddVertex(point, halfThickness, side);
        AddVertex(point, -halfThickness, side);
      }
      for (int i = 0; i < count; i += 2) {
        mesh_.AddQuad(first + i, first + i + 1, first + (i + 3) % count, first + (i + 2) % count);
      }
    }
    AddFace(-halfThickness);
  }

  void AddFace(float z) {
    if (piece_->paint.kind == Paint::Kind::Radial) return AddRings(z);
    const Triangulation area = Tessellate(piece_->contours, piece_->rule);
    if (piece_->paint.kind == Paint::Kind::Flat) return AddArea(area, z, piece_->paint.colors.Evaluate(0));
    // A linear gradient goes triangle by triangle, as `Clipped` needs convex input.
    for (size_t i = 0; i + 2 < area.triangles.size(); i += 3) {
      const auto corner = [&](size_t k) { return Apply(piece_->paint.toGradient, area.points[area.triangles[i + k]]); };
      AddBands({corner(0), corner(1), corner(2)}, z);
    }
  }

  /// Cuts a triangle of gradient space at every stop, so that vertex colours blend as the gradient does.
  void AddBands(Contour rest, float z) {
    const std::vector<Gradient::Stop>& stops = piece_->paint.colors.stops;
    if (stops.empty()) return;
    // Starting with `from` equal to the first stop makes the first band a plain one, for what lies
    // before that stop. Stops at 0 and 1 cut a triangle reaching from x = -0.5 to 1.5 into plain,
    // blended and plain. Times must not fall from stop to stop, since what lies before each is cut
    // away for good.
    Gradient::Stop from = stops.front();
    for (const Gradient::Stop& to : stops) {
      AddBand(Clipped(rest, to.time, -1), from, to, z);
      rest = Clipped(rest, to.time, 1);
      from = to;
    }
    AddBand(rest, from, from, z);
  }

  void AddBand(const Contour& band, Gradient::Stop from, Gradient::Stop to, float z) {
    const Affine toDrawing = glm::inverse(piece_->paint.toGradient);
    const int first = nextVertex();
    for (const Vec2 point : band) {
      const Color color = Lerp(from.color, to.color, InverseLerp(from.time, to.time, point.x));
      const int added = AddVertex(Apply(toDrawing, point), z, color);
      // A fan from the first point, which suits a convex band: 5 points give 3 triangles, and
      // fewer than 3 give none.
      if (added >= first + 2) mesh_.AddTriangle(first, added - 1, added);
    }
  }

  void AddRings(float z) {
    const Gradient& colors = piece_->paint.colors;
    if (piece_->contours.empty()) return;
    // The first contour alone is drawn, and is taken as the gradient's circle at time 1. Each ring
    // is that rim shrunk towards the centre by its stop's time.
    const Contour& rim = piece_->contours.front();
    const Vec2 center = Apply(glm::inverse(piece_->paint.toGradient), Vec2(0));
    std::vector<Gradient::Stop> rings = colors.stops;
    // Rings are added at 0 and 1 where missing, so that the face reaches from centre to rim: stops
    // at 0.3 and 0.8 give rings at 0, 0.3, 0.8 and 1.
    if (rings.empty() || rings.front().time > 0) rings.insert(rings.begin(), {0, colors.Evaluate(0)});
    if (rings.back().time < 1) rings.push_back({1, rings.back().color});
    const int count = static_cast<int>(rim.size());
    for (const Gradient::Stop& ring : rings) {
      const int outer = nextVertex(), inner = outer - count;
      for (const Vec2 point : rim) AddVertex(Lerp(center, point, ring.time), z, ring.color);
      // The first ring has none inside it to join, and its `inner` would point at vertices of
      // something else.
      for (int i = 0; i < count && &ring != &rings.front(); ++i) {
        mesh_.AddQuad(inner + i, outer + i, outer + (i + 1) % count, inner + (i + 1) % count);
      }
    }
  }

  void EndPart() {
    // A part stores where its vertices and triangles end, so neighbours of one material just move
    // that end on. Materials 0, 0, 2, 0 give three parts, which keeps the painting order.
    if (mesh_.parts.empty() || mesh_.parts.back().material != piece_->material) mesh_.parts.emplace_back();
    mesh_.parts.back() = {mesh_.vertices.size(), mesh_.triangles.size(), piece_->material};
  }

  const Drawing& drawing_;
  Mesh& mesh_;
  const Piece* piece_ = nullptr;
  std::set<int> shadowed_;
};

}  // namespace

void BuildMesh(const Drawing& drawing, Mesh& mesh) { MeshBuilder(drawing, mesh).Build(); }

}  // namespace engine::svg
