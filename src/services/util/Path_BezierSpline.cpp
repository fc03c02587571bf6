#include "services/util/Path_BezierSpline.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "services/util/Bezier.h"

using engine::Vec2;
using engine::Vec3;

void Path_BezierSpline::Describe(engine::Type<Path_BezierSpline>& type) {
  type.Base<PathBase>()
      .Order(Tier::Modules)
      .Field("points", &Path_BezierSpline::points)
      .Field("modes", &Path_BezierSpline::modes)
      .Field("loop", &Path_BezierSpline::loop)
      .Shorthand("points");
}
ENGINE_COMPONENT(Path_BezierSpline);

void Path_BezierSpline::Validate(engine::Problems& problems) const {
  if (points.size() < 4 || points.size() % 3 != 1)
    problems.Add("a spline has 4, 7, 10... points, not {}", points.size());
  else if (loop && points.front() != points.back())
    problems.Add("a looping spline ends on its first point");
}

void Path_BezierSpline::OnCreate() { modes.resize(CurveCount() + 1, BezierControlPointMode::Free); }

Path_BezierSpline::Place Path_BezierSpline::Locate(float t) const {
  if (CurveCount() < 1) engine::Fail("the spline has no curve");
  const float scaled = engine::Clamp01(t) * static_cast<float>(CurveCount());
  const int curve = std::min(engine::FloorToInt(scaled), CurveCount() - 1);
  return {&points[static_cast<size_t>(curve) * 3], scaled - static_cast<float>(curve)};
}

Vec2 Path_BezierSpline::GetPoint(float t) const {
  const auto [p, u] = Locate(t);
  return transform().PointToWorld(Bezier::Cubic<Vec3>({p[0], p[1], p[2], p[3]}, u));
}

Vec3 Path_BezierSpline::GetVelocity(float t) const {
  const auto [p, u] = Locate(t);
  const float v = 1 - u;
  const Vec3 slope = 3 * v * v * (p[1] - p[0]) + 6 * v * u * (p[2] - p[1]) + 3 * u * u * (p[3] - p[2]);
  return transform().PointToWorld(slope) - transform().position();
}

int Path_BezierSpline::GetClosestPoint(Vec2 position, int toExclude) const {
  int closest = -1;
  float closestDistance = engine::infinity;
  for (int anchor = 0; anchor < ControlPointCount(); anchor += 3) {
    const float distance = engine::SqrLength(Vec2(points[anchor]) - position);
    if (anchor == toExclude || distance > closestDistance) continue;
    closest = anchor;
    closestDistance = distance;
  }
  return closest;
}

void Path_BezierSpline::Reset() {
  points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  modes.assign(2, BezierControlPointMode::Free);
}

void Path_BezierSpline::SetControlPoint(int index, Vec3 point) {
  const Vec3 delta = point - points.at(index);
  if (index % 3 == 0) {
    const int last = ControlPointCount() - 1;
    if (loop || index > 0) points[Before(index)] += delta;
    if (loop || index < last) points[After(index)] += delta;
    if (loop && (index == 0 || index == last)) points.front() = points.back() = point;
  }
  points[index] = point;
  EnforceMode(index);
}

void Path_BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
  const int anchor = GetControlPointModeIndex(index);
  modes.at(anchor) = mode;
  if (loop && (anchor == 0 || anchor == CurveCount())) modes.front() = modes.back() = mode;
  EnforceMode(index);
}

void Path_BezierSpline::SetLoop(bool looping) {
  loop = looping;
  if (!loop) return;
  modes.back() = modes.front();
  SetControlPoint(0, points.front());
}

void Path_BezierSpline::AddPoint() {
  const Vec3 end = points.back();
  for (const float ahead : {1.f, 2.f, 3.f}) points.push_back(end + engine::right * ahead);
  modes.push_back(modes.back());
  EnforceMode(ControlPointCount() - 4);
  CloseLoop();
}

int Path_BezierSpline::AddPointAtPosition(Vec3 position) {
  const Vec3 local = engine::WithZ(transform().PointToLocal(position));
  const int nearest = GetClosestPoint(local);
  const int before = std::min(nearest, GetClosestPoint(local, nearest));
  points.insert(points.begin() + before + 2, {local - engine::right, local, local + engine::right});
  const int modeIndex = GetControlPointModeIndex(before);
  modes.insert(modes.begin() + modeIndex + 1, BezierControlPointMode{modes[modeIndex]});
  EnforceMode(before + 3);
  CloseLoop();
  return before + 1;
}

void Path_BezierSpline::RemovePoint(int index) {
  if (CurveCount() <= 1 || index < 0 || index >= ControlPointCount()) return;
  const auto first = points.begin() + std::clamp(GetPointFromIndex(index) - 1, 0, ControlPointCount() - 3);
  points.erase(first, first + 3);
  modes.erase(modes.begin() + GetControlPointModeIndex(index));
  CloseLoop();
}

void Path_BezierSpline::CloseLoop() {
  if (!loop) return;
  points.back() = points.front();
  modes.back() = modes.front();
  EnforceMode(0);
}

void Path_BezierSpline::EnforceMode(int index) {
  const BezierControlPointMode mode = GetControlPointMode(index);
  const int anchor = GetPointFromIndex(index);
  const bool openEnd = !loop && (anchor == 0 || anchor == ControlPointCount() - 1);
  if (mode == BezierControlPointMode::Free || openEnd) return;

  const int fixed = index <= anchor ? Before(anchor) : After(anchor);
  const int enforced = index <= anchor ? After(anchor) : Before(anchor);
  Vec3 tangent = points[anchor] - points[fixed];
  if (mode == BezierControlPointMode::Aligned) {
    tangent = engine::Normalized(tangent) * glm::distance(points[anchor], points[enforced]);
  }
  points[enforced] = points[anchor] + tangent;
}
