#include "engine/render/Tessellator.h"

#include <GL/glu.h>

#include <memory>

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
  Output output = Run(contours, rule, false);
  Triangulation result{std::move(output.points), {}};
  for (const std::vector<int>& run : output.runs) std::ranges::copy(run, std::back_inserter(result.triangles));
  return result;
}

std::vector<Contour> Silhouette(std::span<const Contour> contours, FillRule rule) {
  const Output output = Run(contours, rule, true);
  std::vector<Contour> edges;
  for (const std::vector<int>& run : output.runs) {
    Contour& edge = edges.emplace_back();
    for (const int index : run) edge.push_back(output.points[index]);
  }
  return edges;
}

}  // namespace engine
