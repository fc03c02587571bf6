#include "engine/render/Tessellator.h"

#include <GL/glu.h>

#include <memory>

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

}  // namespace

Triangulation Tessellate(std::span<const Contour> contours, FillRule rule) {
  if (IsSimplyConvex(contours)) {
    Triangulation fan{contours.front(), {}};
    for (int i = 2; i < std::ssize(fan.points); ++i) fan.triangles.insert(fan.triangles.end(), {0, i - 1, i});
    return fan;
  }
  Output output = Run(contours, rule, false);
  Triangulation result{std::move(output.points), {}};
  for (const std::vector<int>& run : output.runs) std::ranges::copy(run, std::back_inserter(result.triangles));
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
