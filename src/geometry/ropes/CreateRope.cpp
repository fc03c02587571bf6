/*
 * Builds a chain of jointed segments between two bodies and draws it as one line. Create places
 * the segments, joins each to the one before, ties both targets to the chain's ends and remembers
 * the line's width. OnUpdate then redraws the line and pulls back a target that has strayed too
 * far. Delete undoes all of this and runs first in Create, so a rope can be rebuilt at any time.
 */
#include "geometry/ropes/CreateRope.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace Bobolulu::Rope {

void RopeSegment::Describe(Type<RopeSegment>& type) {
  type.Required("Rigidbody", &RopeSegment::Rigidbody).Required("Joint", &RopeSegment::Joint);
}
ENGINE_COMPONENT(RopeSegment);

void CreateRope::Describe(Type<CreateRope>& type) {
  type.Required("TargetA", &CreateRope::TargetA)
      .Required("TargetB", &CreateRope::TargetB)
      .Required("SegmentPrefab", &CreateRope::SegmentPrefab)
      .Field("RopeLength", &CreateRope::RopeLength)
      .Field("SegmentDistance", &CreateRope::SegmentDistance)
      .Field("Mass", &CreateRope::Mass)
      .Field("GravityScale", &CreateRope::GravityScale)
      .Required("Line", &CreateRope::Line)
      .Field("Thickness", &CreateRope::Thickness)
      .Field("ThicknessTimer", &CreateRope::ThicknessTimer)
      .Field("Collider", &CreateRope::Collider)
      .Field("MaxDistanceMultiplier", &CreateRope::MaxDistanceMultiplier)
      .Field("MaxForce", &CreateRope::MaxForce);
}
ENGINE_COMPONENT(CreateRope);

void CreateRope::Validate(Problems& problems) const {
  // Create spreads the segments over `count - 1` gaps, so a single one would divide by zero.
  if (SegmentDistance <= 0 || segmentCount() < 2) problems.Add("a rope needs at least two segments");
}

void CreateRope::Create() {
  // Also puts back the line's width before it is read as `StartThickness` below; otherwise a
  // rebuild would start from a thinned one.
  Delete();
  const int count = segmentCount();
  const Vec3 from = TargetA->transform().position() + right * SegmentDistance;
  const Vec3 to = TargetB->transform().position() - right * SegmentDistance;
  for (int i = 0; i < count; ++i) {
    // With a spacing of 1, a length of 5 and targets at x 0 and 6, the five segments stand at 1,
    // 2, 3, 4 and 5.
    const Vec3 place = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
    const auto link = [this](Object& made) {
      // The new segment is not in `Segments` yet, so the last entry is still its predecessor.
      made.Require<RopeSegment>().Joint->connectedBody = Segments.empty() ? TargetA : Segments.back()->Rigidbody;
    };
    auto& segment =
        Instantiate(SegmentPrefab, {.parent = &transform(), .position = place, .setUp = link}).Require<RopeSegment>();
    segment.Rigidbody->SetMass(Mass);
    segment.Rigidbody->SetGravityScale(GravityScale);
    Segments.push_back(&segment);
  }
  Tether(*TargetA, *Segments.front());
  Tether(*TargetB, *Segments.back());
  StartThickness = Line->width;
  Line->worldSpace = true;
  ThicknessTimer.Start(true);
  Draw();
}

void CreateRope::Delete() {
  // Before the first build `StartThickness` is 0, and restoring that would wipe the width set on
  // the line.
  if (!Segments.empty()) Line->width = StartThickness;
  for (const Ref<RopeSegment> segment : std::exchange(Segments, {})) segment->object().Destroy();
  // The tethers sit on the targets' objects, so destroying the segments does not remove them.
  for (const Ref<DistanceJoint> tether : std::exchange(tethers_, {})) tether->DestroyComponent();
  Line->points.clear();
}

void CreateRope::Tether(Body& end, const RopeSegment& segment) {
  tethers_.push_back(&end.object().Add<DistanceJoint>([&](DistanceJoint& joint) {
    joint.connectedBody = segment.Rigidbody;
    // The end may come closer to the rope but not go farther away than the joint allows.
    joint.maxDistanceOnly = true;
  }));
}

void CreateRope::OnUpdate() {
  if (Segments.empty()) return;
  Draw();
  // During a pause no step would use the forces up.
  if (Time::delta() == 0) return;
  Pull(*TargetA, *Segments.front());
  Pull(*TargetB, *Segments.back());
}

void CreateRope::Pull(Body& end, const RopeSegment& segment) const {
  const Vec2 towardsRope = segment.Rigidbody->position() - end.position();
  // The force has a fixed size and no ramp: with a spacing of 1 and a multiplier of 2, an end 2.5
  // away gets the full `MaxForce`, one 1.9 away gets none.
  if (glm::length(towardsRope) > SegmentDistance * MaxDistanceMultiplier)
    end.AddForce(Normalized(towardsRope) * MaxForce);
}

void CreateRope::Draw() {
  std::vector<Vec3>& points = Line->points;
  points.clear();
  for (const Ref<RopeSegment> segment : Segments) points.push_back(WithZ(segment->transform().position2()));
  points.push_back(TargetB->transform().position());
  if (Collider) {
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    // The collider takes points in its own space, while the line's are in world space.
    for (const Vec3 point : points) outline.push_back(XY(Collider->transform().PointToLocal(point)));
    Collider->SetPoints(std::move(outline));
  }
  // The points follow in each call, but the width changes just when the timer has run out.
  if (!ThicknessTimer.IsDone()) return;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(XY(points[i - 1]), XY(points[i]));
  // Scaled from the remembered width, not the current one, so that the factors don't pile up.
  Line->width = StartThickness * Thickness.GetValue(length);
  ThicknessTimer.Start(true);
}

}  // namespace Bobolulu::Rope
