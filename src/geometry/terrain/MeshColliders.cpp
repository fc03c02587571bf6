/*
 * Turns meshes into outlines, and outlines into meshes and colliders. Tracing keeps the triangle
 * sides that are not shared and follows them from vertex to vertex into closed paths, for the
 * colliders and for OutlinesOf. FillOutline goes the other way: it triangulates, checks the areas
 * and then traces its own mesh for the collider. Sides are matched by vertex index, not by
 * position, so triangles that meet must share their vertices.
 */
#include "geometry/terrain/MeshColliders.h"

#include <map>

#include "engine/base/Polygon.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/terrain/Triangulator.h"
#include "services/util/Extensions.h"

using namespace engine;
using MethodExtensionForTransform::GetOrAddComponent;

namespace Bobolulu::Terrain {
namespace {

using Path = std::vector<Vec2>;

constexpr int maxEdgePoints = 100000;

/// From the start to the end of each edge that belongs to one triangle only.
std::map<int, int> BoundaryOf(const Mesh& mesh) {
  // The next corner of the same triangle: 3 leads to 4, 4 to 5, and 5 back to 3.
  const auto endOf = [&](size_t corner) { return mesh.triangles[corner % 3 == 2 ? corner - 2 : corner + 1]; };
  // Each side of each triangle by the vertices it joins, with the corner it starts from: met twice, a side is shared.
  std::vector<std::pair<std::pair<int, int>, size_t>> sides(mesh.triangles.size());
  // The smaller index goes first, so a side run as 4 to 7 by one triangle and as 7 to 4 by its
  // neighbour gets the same key.
  for (size_t corner = 0; corner < mesh.triangles.size(); ++corner)
    sides[corner] = {std::minmax(mesh.triangles[corner], endOf(corner)), corner};
  std::ranges::sort(sides);
  std::vector<size_t> inOrderMet;
  for (auto same = sides.begin(); same != sides.end();) {
    const auto others = std::find_if(same, sides.end(), [&](const auto& side) { return side.first != same->first; });
    // An odd count marks a boundary. Equal sides are sorted by corner, so this takes the last one
    // met, which gives the edge its direction.
    if ((others - same) % 2 == 1) inOrderMet.push_back(std::prev(others)->second);
    same = others;
  }
  std::ranges::sort(inOrderMet);

  std::map<int, int> next;
  // Where two edges start at one vertex, emplace keeps the earlier, which is why the corners were
  // put back in mesh order.
  for (const size_t corner : inOrderMet) next.emplace(mesh.triangles[corner], endOf(corner));
  return next;
}

std::vector<Path> TraceOutlines(const Mesh& mesh, const Object& owner, int maxPoints) {
  const std::map<int, int> next = BoundaryOf(mesh);
  std::vector<Path> paths;
  // Tracing starts at vertex 0, and each later outline must start right after the highest vertex
  // met so far: after a loop through 0 to 3, the next is looked for at 4, and if no edge starts
  // there the search ends.
  int start = 0, highest = 0, points = 0;
  do {
    Path path;
    for (int vertex = start; path.empty() || vertex != start; vertex = next.at(vertex)) {
      // The size test catches a chain that never returns to its start. With edges 0 to 1, 1 to 2
      // and 2 to 1, the path holds three points on coming back to 1, as many as there are edges,
      // and fails instead of circling for ever.
      if (!next.contains(vertex) || path.size() == next.size()) {
        Fail("the mesh of {} has no closed outline through its vertex {}", owner.path(), start);
      }
      // The count runs on over all paths together. Past the limit the unfinished path is dropped
      // and the finished ones are returned.
      if (points++ > maxPoints) {
        Log::Error("The outline of {} has more than {} points.", owner.path(), maxPoints);
        return paths;
      }
      path.push_back(XY(mesh.vertices[vertex]));
      highest = std::max(highest, vertex);
    }
    paths.push_back(std::move(path));
    start = highest + 1;
  } while (next.contains(start));
  return paths;
}

const Mesh& MeshOf(const Object& object) {
  const AssetPtr<Mesh>& mesh = object.Require<MeshRenderer>().mesh;
  if (!mesh) Fail("{} has no mesh to trace", object.path());
  return *mesh;
}

float DistanceToLine(Vec2 point, Vec2 a, Vec2 b) {
  // A closed path begins and ends at one point, which gives no line to measure from and would
  // divide by zero.
  return a == b ? glm::distance(point, a) : std::abs(Cross(point - a, b - a)) / glm::distance(a, b);
}

/// Ramer-Douglas-Peucker: appends the points that matter, except for the last.
void Simplify(std::span<const Vec2> points, float tolerance, Path& kept) {
  size_t farthest = 0;
  float greatest = tolerance;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const float distance = DistanceToLine(points[i], points.front(), points.back());
    if (distance > greatest) farthest = i, greatest = distance;
  }
  // No point between the ends is farther off than the tolerance, so they all go: at 0.1, (0,0),
  // (1,0.05), (2,0) keeps just (0,0). The end is left to the span that starts with it.
  if (farthest == 0) return kept.push_back(points.front());
  // Both halves contain the farthest point, but only the second appends it, as its first.
  Simplify(points.first(farthest + 1), tolerance, kept);
  Simplify(points.subspan(farthest), tolerance, kept);
}

// Compares the triangles' summed area with that of the outline, allowing 0.1 percent. Where an
// outline crosses itself, parts of opposite winding cancel: an even bow tie has a signed area of
// 0. The triangles' indices must also be valid for the outline's points.
bool Covers(const Mesh& mesh, std::span<const Vec2> outline) {
  float area = 0;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const Vec2 a = outline[mesh.triangles[i]];
    area += std::abs(Cross(outline[mesh.triangles[i + 1]] - a, outline[mesh.triangles[i + 2]] - a)) / 2;
  }
  Path nearOrigin(outline.begin(), outline.end());
  // Far from the origin the products in the area grow large and lose the precision this comparison
  // needs.
  for (Vec2& point : nearOrigin) point -= outline.front();
  return area > 0 && std::abs(area - std::abs(SignedArea(nearOrigin))) < 0.001f * area;
}

}  // namespace

void PolygonColliderForMeshes::Describe(Type<PolygonColliderForMeshes>& type) {
  type.Action("Make", &PolygonColliderForMeshes::Make);
}
ENGINE_COMPONENT(PolygonColliderForMeshes);

void PolygonColliderForMeshes::CreateFromMesh(const Mesh& mesh, PolygonCollider& collider, int max) {
  collider.SetPaths(TraceOutlines(mesh, collider.object(), max));
}

void PolygonColliderForMeshes::MakeCollider(const Mesh& mesh, PolygonCollider& collider) {
  Log::Info("ok");
  CreateFromMesh(mesh, collider, std::numeric_limits<int>::max());
}

void PolygonColliderForMeshes::Make() { MakeCollider(MeshOf(object()), GetOrAddComponent<PolygonCollider>(object())); }

void EdgeColliderForMeshes::Describe(Type<EdgeColliderForMeshes>& type) {
  type.Field("PathIndex", &EdgeColliderForMeshes::PathIndex).Action("Make", &EdgeColliderForMeshes::Make);
}
ENGINE_COMPONENT(EdgeColliderForMeshes);

void EdgeColliderForMeshes::Make() {
  const std::vector<Path> paths = TraceOutlines(MeshOf(object()), object(), maxEdgePoints);
  // An index without a path leaves the object as it was, with no collider added.
  if (PathIndex < 0 || PathIndex >= std::ssize(paths)) return;
  GetOrAddComponent<EdgeCollider>(object()).SetPoints(paths[PathIndex]);
}

void PolygonColliderOptimizer::Describe(Type<PolygonColliderOptimizer>& type) {
  type.Field("pathTolerance", &PolygonColliderOptimizer::pathTolerance).Shorthand("pathTolerance");
  type.Action("DOIT", &PolygonColliderOptimizer::DOIT);
}
ENGINE_COMPONENT(PolygonColliderOptimizer);

void PolygonColliderOptimizer::Optimize(PolygonCollider& collider, float tolerance) {
  if (tolerance <= 0) return;
  std::vector<Path> paths = collider.paths();
  for (Path& path : paths) {
    if (path.empty()) continue;
    Path closed = std::exchange(path, {});
    // Repeating the first point brings the closing edge into the simplification. Simplify leaves
    // out the last point, so the path comes back open, and its first point always stays.
    closed.push_back(closed.front());
    Simplify(closed, tolerance, path);
  }
  collider.SetPaths(std::move(paths));
}

void PolygonColliderOptimizer::DOIT() { Optimize(object().Require<PolygonCollider>(), pathTolerance); }

std::vector<std::vector<Vec2>> OutlinesOf(const Mesh& mesh, const Object& owner) {
  return TraceOutlines(mesh, owner, maxEdgePoints);
}

void FillOutline(Object& object, std::span<const Vec2> outline, bool flip, bool withCollider, int maxColliderPoints) {
  const AssetPtr<Mesh> mesh = Triangulator::CreateMesh(outline, flip);
  GetOrAddComponent<MeshRenderer>(object).mesh = mesh;
  if (!Covers(*mesh, outline)) Fail("the outline of {} crosses itself or has no area", object.path());
  if (!withCollider) return;
  // Reached only once the areas agree, so a refused outline sets no collider paths.
  PolygonColliderForMeshes::CreateFromMesh(*mesh, GetOrAddComponent<PolygonCollider>(object), maxColliderPoints);
}

}  // namespace Bobolulu::Terrain
