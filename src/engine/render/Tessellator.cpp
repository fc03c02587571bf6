#include "engine/render/Tessellator.h"

#include <GL/glu.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Polygon.h"

namespace engine {
namespace {

/// What GLU hands back. Its vertices are indices into `points`, offset by one so that none is a null pointer.
struct Output {
  void* Add(Vec2 point) {
    points.push_back(point);
    return reinterpret_cast<void*>(points.size());
  }

  std::vector<Vec2> points;
  std::vector<std::vector<int>> runs;
};

void OnBegin(GLenum, Output* output) { output->runs.emplace_back(); }

void OnVertex(void* vertex, Output* output) {
  output->runs.back().push_back(static_cast<int>(reinterpret_cast<size_t>(vertex)) - 1);
}

void OnCrossing(GLdouble at[3], void* [4], GLfloat[4], void** vertex, Output* output) {
  *vertex = output->Add({at[0], at[1]});
}

/// Listening for edge flags makes GLU give plain triangles in place of fans and strips.
void OnEdgeFlag(GLboolean) {}

/// Whether it is one outline that turns one way, once round: most shapes are, and need no sweep.
bool IsSimplyConvex(std::span<const Contour> contours) {
  if (contours.size() != 1 || contours.front().size() < 3) return false;
  const Contour& points = contours.front();
  int leftTurns = 0, rightTurns = 0, reversals = 0;
  Vec2 before = points.back() - points[points.size() - 2];
  for (size_t previous = points.size() - 1, i = 0; i < points.size(); previous = i++) {
    const Vec2 edge = points[i] - points[previous];
    if (!IsFinite(edge)) return false;
    if (SqrLength(edge) < 1e-12f) continue;
    leftTurns += Cross(before, edge) > 1e-9f;
    rightTurns += Cross(before, edge) < -1e-9f;
    reversals += (before.x > 0) != (edge.x > 0);
    before = edge;
  }
  return (leftTurns == 0) != (rightTurns == 0) && reversals <= 2;
}

Output Run(std::span<const Contour> contours, FillRule rule, bool edgesOnly) {
  const std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* glu = owner.get();
  gluTessCallback(glu, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(OnBegin));
  gluTessCallback(glu, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
  gluTessCallback(glu, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
  gluTessCallback(glu, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
  gluTessProperty(glu, GLU_TESS_WINDING_RULE,
                  rule == FillRule::NonZero ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
  gluTessProperty(glu, GLU_TESS_BOUNDARY_ONLY, edgesOnly);
  gluTessNormal(glu, 0, 0, 1);

  Output output;
  gluTessBeginPolygon(glu, &output);
  for (const Contour& contour : contours) {
    if (contour.size() < 3 || !std::ranges::all_of(contour, [](Vec2 point) { return IsFinite(point); })) continue;
    gluTessBeginContour(glu);
    for (const Vec2 point : contour) {
      GLdouble at[3] = {point.x, point.y, 0};
      gluTessVertex(glu, at, output.Add(point));
    }
    gluTessEndContour(glu);
  }
  gluTessEndPolygon(glu);
  return output;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }

/// The triangle on the left of each half-edge, as its first corner's place. A flip looks up and rewrites a few of
/// these, so they lie in one open-addressed array: a node for each, allocated and freed as edges come and go, cost
/// more than all the flipping.
class HalfEdges {
 public:
  static constexpr size_t none = SIZE_MAX;

  explicit HalfEdges(size_t count) { Resize(std::bit_ceil(std::max<size_t>(count * 2, 16))); }

  size_t Find(int from, int to) const { return slots_[Seek(Key(from, to))].triangle; }

  void Set(int from, int to, size_t triangle) {
    const uint64_t key = Key(from, to);
    size_t at = Seek(key);
    if (slots_[at].triangle == none) {
      // Kept at most half full, so that runs stay short.
      if (++used_ * 2 > slots_.size()) {
        Resize(slots_.size() * 2);
        at = Seek(key);
      }
    }
    slots_[at] = {key, triangle};
  }

  void Erase(int from, int to) {
    size_t hole = Seek(Key(from, to));
    if (slots_[hole].triangle == none) return;
    --used_;
    // Later entries of the same run move back into the hole, so that no search stops short of them.
    for (size_t next = (hole + 1) & mask_; slots_[next].triangle != none; next = (next + 1) & mask_) {
      const size_t home = Home(slots_[next].key);
      if (((next - home) & mask_) >= ((next - hole) & mask_)) {
        slots_[hole] = slots_[next];
        hole = next;
      }
    }
    slots_[hole].triangle = none;
  }

 private:
  struct Slot {
    uint64_t key = 0;
    size_t triangle = none;
  };

  static uint64_t Key(int from, int to) {
    return (uint64_t{static_cast<uint32_t>(from)} << 32) | static_cast<uint32_t>(to);
  }
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9e3779b97f4a7c15u) >> shift_); }
  /// The slot that holds `key`, or the empty one where it would go.
  size_t Seek(uint64_t key) const {
    size_t at = Home(key);
    while (slots_[at].triangle != none && slots_[at].key != key) at = (at + 1) & mask_;
    return at;
  }

  void Resize(size_t size) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    mask_ = size - 1;
    shift_ = 64 - std::countr_zero(size);
    for (const Slot& slot : old) {
      if (slot.triangle != none) slots_[Seek(slot.key)] = slot;
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  int shift_ = 0;
  size_t used_ = 0;
};

/// Flips the diagonal of two triangles that make a convex quadrilateral wherever the other diagonal is shorter. A
/// rasteriser pays for the blocks of pixels along every edge twice, once for each side, so long thin triangles cost
/// far more than the area they fill; and a shader that bends a shape, as grass leans, folds them over sooner. Every
/// flip shortens the edges in all, so this comes to an end.
void ShortenEdges(Triangulation& triangulation) {
  const std::vector<Vec2>& points = triangulation.points;
  std::vector<int>& corners = triangulation.triangles;
  HalfEdges leftOf(corners.size());
  std::vector<std::pair<int, int>> waiting;
  waiting.reserve(corners.size());
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const int from = corners[first + k], to = corners[first + (k + 1) % 3];
      leftOf.Set(from, to, first);
      waiting.emplace_back(from, to);
    }
  }
  // The corner of the triangle at `first` that is not on the edge, if the triangle has that edge.
  const auto across = [&](size_t first, int from, int to) -> std::optional<int> {
    for (size_t k = 0; k < 3; ++k) {
      if (corners[first + k] == from && corners[first + (k + 1) % 3] == to) return corners[first + (k + 2) % 3];
    }
    return std::nullopt;
  };
  for (size_t looked = 0; !waiting.empty() && looked < 16 * corners.size(); ++looked) {
    const auto [a, b] = waiting.back();
    waiting.pop_back();
    const size_t one = leftOf.Find(a, b), other = leftOf.Find(b, a);
    if (one == HalfEdges::none || other == HalfEdges::none) continue;
    const std::optional<int> c = across(one, a, b), d = across(other, b, a);
    if (!c || !d || *c == *d) continue;
    const Vec2 pa = points[a], pb = points[b], pc = points[*c], pd = points[*d];
    if (SqrLength(pc - pd) >= SqrLength(pa - pb) * 0.999f) continue;
    // The new triangles a-d-c and d-b-c must turn as the old ones do, which holds only for a convex quadrilateral.
    const float turn = Turn(pa, pb, pc);
    if (turn * Turn(pb, pa, pd) <= 0 || turn * Turn(pa, pd, pc) <= 0 || turn * Turn(pd, pb, pc) <= 0) continue;
    std::ranges::copy(std::array{a, *d, *c}, corners.begin() + static_cast<ptrdiff_t>(one));
    std::ranges::copy(std::array{*d, b, *c}, corners.begin() + static_cast<ptrdiff_t>(other));
    leftOf.Erase(a, b);
    leftOf.Erase(b, a);
    for (const auto& [from, to] : {std::pair{a, *d}, {*d, *c}, {*c, a}}) leftOf.Set(from, to, one);
    for (const auto& [from, to] : {std::pair{*d, b}, {b, *c}, {*c, *d}}) leftOf.Set(from, to, other);
    for (const auto& edge : {std::pair{a, *d}, {*d, b}, {b, *c}, {*c, a}}) waiting.push_back(edge);
  }
}

}  // namespace

Triangulation Tessellate(std::span<const Contour> contours, FillRule rule) {
  if (IsSimplyConvex(contours)) {
    Triangulation fan{contours.front(), {}};
    for (int i = 2; i < std::ssize(fan.points); ++i) fan.triangles.insert(fan.triangles.end(), {0, i - 1, i});
    ShortenEdges(fan);
    return fan;
  }
  Output output = Run(contours, rule, false);
  Triangulation result{std::move(output.points), {}};
  for (const std::vector<int>& run : output.runs) std::ranges::copy(run, std::back_inserter(result.triangles));
  ShortenEdges(result);
  return result;
}

std::vector<Contour> Silhouette(std::span<const Contour> contours, FillRule rule) {
  if (IsSimplyConvex(contours)) {
    Contour edge = contours.front();
    if (SignedArea(edge) < 0) std::ranges::reverse(edge);
    return {edge};
  }
  const Output output = Run(contours, rule, true);
  std::vector<Contour> edges;
  for (const std::vector<int>& run : output.runs) {
    Contour& edge = edges.emplace_back();
    for (const int index : run) edge.push_back(output.points[index]);
  }
  return edges;
}

}  // namespace engine
