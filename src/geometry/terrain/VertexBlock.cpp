/*
 * Turns a closed outline, written as corners or as points, into a mesh and, if asked, a collider.
 * At creation TakeCorners expands the corners into Points, Smooths and Extrusions, three lists
 * matched by index. SampleOutline then walks them, sampling a Catmull-Rom curve after each smooth
 * point and keeping the others as they are, and FillOutline fills the result. Validate counts the
 * same samples beforehand, so its count and SampleOutline's loop must stay in step.
 */
#include "geometry/terrain/VertexBlock.h"

#include <ranges>

#include "engine/content/Type.h"
#include "geometry/terrain/MeshColliders.h"

using namespace engine;

template <>
struct engine::Codec<Bobolulu::Terrain::VertexBlock::Corner> {
  static void Read(Bobolulu::Terrain::VertexBlock::Corner& corner, const Node& node, Reader& reader) {
    // A corner is written as a map, such as {at: [1, 2], round: 0.5}, or as a plain list of
    // numbers. A map without a readable place leaves the corner as it was.
    if (node.isMap()) {
      if (!reader.ExpectKeys(node, {"at", "round"})) return;
      const Node* at = node.Find("at");
      std::array<float, 2> point{0, 0};
      if (!at) reader.Error(node, "a corner needs its place, at: [x, y]");
      if (!at || !reader.ReadNumbers(*at, point, 2)) return;
      corner = {{point[0], point[1]}, std::nullopt, std::nullopt};
      if (const Node* round = node.Find("round")) corner.rounding = reader.As<float>(*round);
      return;
    }
    std::array<float, 3> numbers{0, 0, 0};
    const size_t count = reader.ReadNumbers(node, numbers, 2);
    // The count tells a written 0 from a missing third number.
    corner = {{numbers[0], numbers[1]}, count > 2 ? std::optional(numbers[2]) : std::nullopt, std::nullopt};
  }
};

namespace Bobolulu::Terrain {
namespace {

constexpr int maxColliderPoints = 1000;
constexpr float samePlace = 1e-4f;

struct OutlinePoint {
  Vec2 point;
  bool smooth = false;
  float extrusion = 0;
};

/// How far before and after a corner its rounding begins and ends: both 0 for a corner kept as it is written.
struct Cut {
  float before = 0, after = 0;
};

std::vector<Cut> Cuts(std::span<const VertexBlock::Corner> corners, float rounding) {
  const size_t count = corners.size();
  std::vector<Cut> cuts(count);
  for (size_t i = 0; i < count; ++i) {
    const VertexBlock::Corner& corner = corners[i];
    const VertexBlock::Corner& previous = corners[(i + count - 1) % count];
    // A corner's own rounding wins, so a written 0 keeps it sharp whatever the general rounding
    // is.
    const float wanted = corner.rounding.value_or(rounding);
    // A curve on either side leaves no straight edge to cut back.
    if (corner.curve || previous.curve || wanted <= 0) continue;
    const Vec2 back = previous.point - corner.point, ahead = corners[(i + 1) % count].point - corner.point;
    const float backLength = glm::length(back), aheadLength = glm::length(ahead);
    if (backLength < samePlace || aheadLength < samePlace) continue;
    // A point on a straight edge has nothing to round.
    if (std::abs(Cross(back / backLength, ahead / aheadLength)) < 1e-3f) continue;
    // Takes half an edge at most, so that the roundings at its two ends can't overlap: on an edge
    // of 1, two wanted cuts of 0.8 become 0.5 each.
    cuts[i] = {std::min(wanted, backLength / 2), std::min(wanted, aheadLength / 2)};
  }
  return cuts;
}

/// The corners as points, each rounded one as a curve that leaves the edge before it and joins the edge after it,
/// bending as much as a parabola drawn on the corner would. Extra points on the straight edges keep each such curve
/// leaving and joining its edge in the edge's own direction, as a curve leans towards the points beyond its ends.
std::vector<OutlinePoint> Expanded(std::span<const VertexBlock::Corner> corners, float rounding) {
  const size_t count = corners.size();
  const std::vector<Cut> cuts = Cuts(corners, rounding);
  std::vector<OutlinePoint> points;
  // A point on top of the one before is merged into it, but its curve is kept, since that
  // describes the stretch that follows.
  const auto add = [&](Vec2 point, bool smooth, float extrusion) {
    if (points.empty() || glm::distance(points.back().point, point) >= samePlace) {
      points.push_back({point, smooth, extrusion});
    } else if (smooth) {
      points.back() = {points.back().point, true, extrusion};
    }
  };
  for (size_t i = 0; i < count; ++i) {
    const VertexBlock::Corner& corner = corners[i];
    const Vec2 next = corners[(i + 1) % count].point;
    const Vec2 along = Normalized(next - corner.point);
    Vec2 edgeStart = corner.point;
    if (const Cut cut = cuts[i]; cut.before > 0) {
      const Vec2 back = Normalized(corners[(i + count - 1) % count].point - corner.point);
      const Vec2 from = corner.point + back * cut.before;
      edgeStart = corner.point + along * cut.after;
      add(from, true, 0);
      // The parabola's middle: with the corner at (0, 0) and the cuts ending at (1, 0) and (0, 1),
      // it is (0.25, 0.25).
      add(0.25f * from + 0.5f * corner.point + 0.25f * edgeStart, true, 0);
      add(edgeStart, false, 0);
    } else {
      add(corner.point, corner.curve.has_value(), corner.curve.value_or(0));
    }
    if (corner.curve) continue;
    const float nextCut = cuts[(i + 1) % count].before;
    const Vec2 edgeEnd = next - along * nextCut;
    const float stretch = glm::distance(edgeStart, edgeEnd);
    // Goes half the stretch at most, so that the extra points from both ends can't pass each
    // other: on an edge of 4 with cuts of 1, both fall on its middle and are merged.
    if (cuts[i].after > 0) add(edgeStart + along * std::min(cuts[i].after, stretch / 2), false, 0);
    if (nextCut > 0) add(edgeEnd - along * std::min(nextCut, stretch / 2), false, 0);
  }
  // The outline is closed, so a last point on top of the first is dropped, after handing on its
  // curve.
  if (points.size() > 1 && glm::distance(points.front().point, points.back().point) < samePlace) {
    if (points.back().smooth) points.front() = {points.front().point, true, points.back().extrusion};
    points.pop_back();
  }
  // The first point's curve would lean on itself rather than on the point before it.
  std::ranges::rotate(points, std::ranges::find(points, false, &OutlinePoint::smooth));
  return points;
}

int SamplesPerCurve(float step) {
  int samples = 0;
  // Adds up floats just as SampleOutline does, since 1 / step could round to another count. A step
  // of 0.3 gives 4 samples: 0, 0.3, 0.6 and 0.9.
  for (float s = 0; s < 1; s += step) ++samples;
  return samples;
}

}  // namespace

void VertexBlock::Describe(Type<VertexBlock>& type) {
  type.Order(Order::Engine)
      .Field("Corners", &VertexBlock::Corners)
      .Field("Rounding", &VertexBlock::Rounding)
      .Field("Points", &VertexBlock::Points)
      .Field("Extrusions", &VertexBlock::Extrusions)
      .Field("Smooths", &VertexBlock::Smooths)
      .Field("FlipMesh", &VertexBlock::FlipMesh)
      .Field("CreateCollider", &VertexBlock::CreateCollider)
      .Field("Step", &VertexBlock::Step)
      .Shorthand("Corners");
}
ENGINE_COMPONENT(VertexBlock);

void VertexBlock::Validate(Problems& problems) const {
  if (Step <= 0) problems.Add("Step must be positive");
  if (Corners.empty() == Points.empty()) problems.Add("give either Corners or Points");
  // SamplesPerCurve needs a positive Step to finish, and the limit below concerns only the
  // collider.
  if (Step <= 0 || !CreateCollider) return;
  // A curve gives its samples in place of its one point: 10 points with 4 curves at a Step of 0.25
  // take 10 - 4 + 4 * 4 = 22.
  size_t points = Points.size();
  auto curves = std::ranges::count(Smooths | std::views::take(points), true);
  if (!Corners.empty()) {
    const std::vector<OutlinePoint> expanded = Expanded(Corners, Rounding);
    points = expanded.size();
    curves = std::ranges::count(expanded, true, &OutlinePoint::smooth);
  }
  // Beyond this the collider would be left without its outline.
  if (const auto samples = static_cast<long>(points) - curves + curves * SamplesPerCurve(Step);
      samples > maxColliderPoints + 1) {
    problems.Add("the outline takes {} points, more than a collider's {}: fewer curves, or a longer Step", samples,
                 maxColliderPoints + 1);
  }
}

void VertexBlock::OnCreate() {
  TakeCorners();
  CreateMesh();
}

void VertexBlock::TakeCorners() {
  if (Corners.empty()) return;
  Points.clear();
  Smooths.clear();
  Extrusions.clear();
  // Corners is emptied here, so a second call leaves the points alone.
  for (const auto& [point, smooth, extrusion] : Expanded(std::exchange(Corners, {}), Rounding)) {
    Points.push_back(point);
    Smooths.push_back(smooth);
    Extrusions.push_back(extrusion);
  }
}

Vec2 VertexBlock::GetTangent(int i, int j) const {
  return Normalized(Points.at(CatmullRomSpline::Clamp(Points, j)) - Points.at(CatmullRomSpline::Clamp(Points, i)));
}

float VertexBlock::GetExtrusion(int i) const {
  const size_t index = CatmullRomSpline::Clamp(Points, i);
  return index < Extrusions.size() ? Extrusions[index] : 0;
}

Vec2 VertexBlock::GetNormal(int i) const {
  const int last = static_cast<int>(Points.size()) - 1;
  // Wraps round here because GetTangent clamps: among 4 points, point 0 lies between 3 and 1.
  return Perpendicular(GetTangent(i > 0 ? i - 1 : last, i < last ? i + 1 : 0));
}

std::vector<Vec2> VertexBlock::SampleOutline() const {
  std::vector<Vec2> controls = Points;
  // A curve from the last point runs to point 0 and leans on point 1, so both are repeated at the
  // end; CreateMesh has checked that they exist.
  controls.insert(controls.end(), {Points[0], Points[1]});
  std::vector<Vec2> samples;
  for (size_t i = 0; i < Points.size(); ++i) {
    if (i < Smooths.size() && Smooths[i]) {
      for (float s = 0; s < 1; s += Step) samples.push_back(CatmullRomSpline::GetPosition(controls, i + s, *this));
    } else {
      samples.push_back(Points[i]);
    }
  }
  return samples;
}

void VertexBlock::CreateMesh() {
  if (Points.size() < 2 || Step <= 0) Fail("{} needs more points, or a positive step", object().path());
  FillOutline(object(), SampleOutline(), FlipMesh, CreateCollider, maxColliderPoints);
}

namespace CatmullRomSpline {

int Clamp(std::span<const Vec2> list, int i) { return std::max(0, std::min(i, static_cast<int>(list.size()) - 1)); }

// Gives p1 at t = 0 and p2 at t = 1, while p0 and p3 only bend the way between.
Vec2 GetPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * (t * t * t));
}

Vec2 GetPosition(std::span<const Vec2> list, float t, const VertexBlock& block) {
  const int from = Clamp(list, FloorToInt(t)), to = Clamp(list, CeilToInt(t));
  const int before = Clamp(list, from - 1), after = Clamp(list, to + 1);
  // The extrusion moves only the outer two controls, so the curve still passes through its points
  // and just changes its bend.
  const float extrusion = block.GetExtrusion(from);
  return GetPosition(t - from, list[before] + block.GetTangent(from, before) * extrusion, list[from], list[to],
                     list[after] + block.GetTangent(to, after) * extrusion);
}

}  // namespace CatmullRomSpline
}  // namespace Bobolulu::Terrain
