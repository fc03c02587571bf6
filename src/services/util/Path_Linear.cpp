/*
 * Two kinds of path that turn a share t of the way into a world position. The single line reads
 * its start and end straight from its transform. The polyline prepares its segment lengths and
 * their total on creation, then walks them on every lookup. Its points are stored local and turned
 * into world positions as the last step, so the path moves with its object.
 */
#include "services/util/Path_Linear.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"

using engine::Vec2;

void Path_Linear::Describe(engine::Type<Path_Linear>& type) {
  type.Base<PathBase>().Field("SecondPoint", &Path_Linear::SecondPoint).Shorthand("SecondPoint");
}
ENGINE_COMPONENT(Path_Linear);

Vec2 Path_Linear::GetPoint(float t) const {
  return engine::Lerp(transform().position2(), Vec2(transform().PointToWorld(engine::WithZ(SecondPoint))), t);
}

void Path_LinearMultiple::Describe(engine::Type<Path_LinearMultiple>& type) {
  type.Base<PathBase>()
      .Order(Tier::Modules)
      .Field("points", &Path_LinearMultiple::points)
      .Field("distances", &Path_LinearMultiple::distances)
      .Field("totalDistance", &Path_LinearMultiple::totalDistance)
      .Shorthand("points");
}
ENGINE_COMPONENT(Path_LinearMultiple);

void Path_LinearMultiple::Validate(engine::Problems& problems) const {
  if (points.empty()) problems.Add("a path needs a point");
  if (!distances.empty() && distances.size() != points.size()) problems.Add("a path needs one distance for each point");
}

void Path_LinearMultiple::OnCreate() {
  // Validation accepts an empty table or a full one, so a mismatch means that none was given.
  // Points (0,0), (3,4) and (3,10) give 5, 6 and 0.
  if (distances.size() != points.size()) {
    distances.assign(points.size(), 0);
    for (size_t i = 0; i + 1 < points.size(); ++i) distances[i] = glm::distance(points[i], points[i + 1]);
  }
  // A total given in content is kept, even if it differs from the sum.
  if (totalDistance == 0) totalDistance = std::accumulate(distances.begin(), distances.end(), 0.f);
}

Vec2 Path_LinearMultiple::GetPoint(float t) const { return transform().PointToWorld(engine::WithZ(LocalPoint(t))); }

Vec2 Path_LinearMultiple::LocalPoint(float t) const {
  if (t <= 0) return points.at(0);
  const float target = t * totalDistance;
  float walked = 0;
  // From t = 1 on the loop is skipped, so the end is exactly the last point whatever rounding did
  // to the sum.
  for (size_t i = 0; t < 1 && i + 1 < points.size(); ++i) {
    const float segmentStart = std::exchange(walked, walked + distances.at(i));
    // With lengths 5, 6 and 0, t = 0.5 looks for 5.5: the first segment ends at 5, the second runs
    // from 5 to 11, and the result lies 0.5 / 6 of the way along it.
    if (walked >= target)
      return engine::Lerp(points[i], points[i + 1], engine::InverseLerp(segmentStart, walked, target));
  }
  return points.at(points.size() - 1);
}

Vec2 Path_LinearMultiple::GetClosestPoint(Vec2 refPoint) const {
  if (points.empty()) engine::Fail("the path has no points");
  return std::ranges::min(points, {}, [&](Vec2 point) { return engine::SqrLength(point - refPoint); });
}
