/*
 * Fills line renderers with points for three shapes: a cord that sags between two pins, part of an
 * ellipse, and a curve that rises from its object and comes down above a target. Each clears the
 * old points and samples its shape at even steps, so the checks on the point counts also guard the
 * divisions.
 */
#include "geometry/lines/CurvedLines.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "services/util/Bezier.h"

using namespace engine;

void FakeLine::Describe(Type<FakeLine>& type) {
  type.Required("lineRenderer", &FakeLine::lineRenderer)
      .Required("pinA", &FakeLine::pinA)
      .Required("pinB", &FakeLine::pinB)
      .Field("groundLine", &FakeLine::groundLine)
      .Field("pointsNbr", &FakeLine::pointsNbr)
      .Field("totalLength", &FakeLine::totalLength);
}
ENGINE_COMPONENT(FakeLine);

void FakeLine::Validate(Problems& problems) const {
  if (pointsNbr < 1) problems.Add("pointsNbr must be at least 1");
}

void FakeLine::OnCreate() {
  zDepth = transform().position().z;
  // The pins are read in world coordinates, so the line has to take its points as such.
  lineRenderer->worldSpace = true;
  SetLinePoints();
}

void FakeLine::SetLinePoints() {
  const Vec2 from = pinA->position2(), to = pinB->position2();
  const float slack = std::max(0.f, totalLength - glm::distance(from, to));
  // The curve sags half as far as its control point. Pins 6 apart at one height with a length of 8
  // leave a slack of 2, so the middle hangs 1 lower. Pins further apart than the length give a
  // straight line.
  const Vec2 control = (from + to) / 2.f - up2 * slack;
  // Half the width keeps the line's lower edge on the ground; without a ground the limit has no
  // effect.
  const float lowest = groundLine ? groundLine->position().y + lineRenderer->width / 2 : -infinity;
  lineRenderer->points.clear();
  for (int i = 0; i <= pointsNbr; ++i) {
    const Vec2 point = Bezier::Quadratic(from, control, to, static_cast<float>(i) / static_cast<float>(pointsNbr));
    lineRenderer->points.push_back({point.x, std::max(point.y, lowest), zDepth});
  }
}

void LineRenderer_Circle::Describe(Type<LineRenderer_Circle>& type) {
  type.Required("line", &LineRenderer_Circle::line)
      .Field("segments", &LineRenderer_Circle::segments)
      .Field("xradius", &LineRenderer_Circle::xradius)
      .Field("yradius", &LineRenderer_Circle::yradius)
      .Field("percentage", &LineRenderer_Circle::percentage);
}
ENGINE_COMPONENT(LineRenderer_Circle);

void LineRenderer_Circle::Validate(Problems& problems) const {
  if (segments < 1) problems.Add("a circle needs at least one segment");
}

void LineRenderer_Circle::OnUpdate() {
  // Only the percentage is watched, so new radii or segments show when it next changes.
  if (percentage != oldPercentage) CreatePoints();
}

void LineRenderer_Circle::CreatePoints() {
  constexpr float startAngle = 20;
  oldPercentage = percentage;
  line->worldSpace = false;
  line->points.clear();
  for (int i = 0; i <= segments; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(segments);
    // The percentage is a share from 0 to 1. With 4 segments, 0.5 keeps the points at 20, 110 and
    // 200 degrees, counted clockwise from the top.
    if (share > percentage) break;
    const float radians = (startAngle + 360 * share) * degToRad;
    line->points.push_back({std::sin(radians) * xradius, std::cos(radians) * yradius, 0});
  }
}

void LineCurveTest::Describe(Type<LineCurveTest>& type) {
  type.Required("lineRendo", &LineCurveTest::lineRendo)
      .Required("target", &LineCurveTest::target)
      .Required("attachedObject", &LineCurveTest::attachedObject)
      .Field("PointsNbr", &LineCurveTest::PointsNbr)
      .Field("lerp", &LineCurveTest::lerp);
}
ENGINE_COMPONENT(LineCurveTest);

void LineCurveTest::Validate(Problems& problems) const {
  // The sampling divides by one less than this, and the attached object's direction needs two
  // points.
  if (PointsNbr < 2) problems.Add("PointsNbr must be at least 2");
}

void LineCurveTest::OnAfterFrame() {
  UpdateCurve();
  UpdateLineRenderer();
}

void LineCurveTest::UpdateCurve() {
  const Vec2 from = transform().position2(), to = target->position2();
  // Start 5 and target 3 peak at 7, and so do start 1 and target 3.
  const float peak = from.y > to.y ? from.y + 2 : to.y + 4;
  const auto local = [this](float x, float y) { return XY(transform().PointToLocal({x, y, 0})); };
  // The inner points stand straight above the two ends, so the curve leaves upwards and arrives
  // downwards, 2 above the target.
  curvePoints = {Vec2(0), local(from.x, peak), local(to.x, peak), local(to.x, to.y + 2)};
}

Vec2 LineCurveTest::GetPoint(float t) const { return Bezier::Cubic(curvePoints, t); }

void LineCurveTest::UpdateLineRenderer() {
  std::vector<Vec3>& points = lineRendo->points;
  points.clear();
  for (int i = 0; i < PointsNbr; ++i) {
    // Lerp cuts the curve short: at 0.5, five points lie at 0, 0.125, 0.25, 0.375 and 0.5.
    points.push_back(WithZ(GetPoint(lerp * static_cast<float>(i) / static_cast<float>(PointsNbr - 1))));
  }
  // The points are local to this object, so the attached one has to share that space, as a direct
  // child does.
  attachedObject->SetLocalPosition(points.back());
  attachedObject->SetUp(transform().DirectionToWorld(points.back() - points[points.size() - 2]));
}
