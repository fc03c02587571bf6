/*
 * Moves a spider along a curve while a line of segments trails behind it and becomes a bridge.
 * TakeOff must come first: it makes the spider kinematic and unfolds the bridge without collision.
 * The flight then steers the spider and both ends of the line, and makes the bridge solid at the
 * end.
 */
#include "areas/mountain/SpiderJump.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "geometry/ropes/PhysicLine.h"
#include "services/util/Bezier.h"
#include "services/util/Tween.h"

using namespace engine;

namespace {

void SetSolid(const PhysicLine& line, bool solid) {
  for (const auto& segment : line.segments) segment.rb->object().Require<Collider>().SetEnabled(solid);
}

void SetSegmentType(const PhysicLine& line, BodyType type) {
  for (const auto& segment : line.segments) segment.rb->SetType(type);
}

void Stretch(const PhysicLine& line, Vec2 from, Vec2 to) {
  const auto count = static_cast<float>(line.segments.size());
  // With four segments the fractions are 0, 0.25, 0.5 and 0.75; the far end itself is left to the
  // pin.
  float index = 0;
  for (const auto& segment : line.segments) segment.rb->MovePosition(Lerp(from, to, index++ / count));
}

// Takes the jump by value so that the coroutine keeps its own copy across suspensions.
Sequence Fly(SpiderJump jump) {
  const PhysicLine& bridge = *jump.bridge;
  const Vec2 start = jump.spider->position();
  const float startAngle = jump.spider->angle();
  jump.rope->SnapLine2->SetEnabled(false);
  SetSegmentType(bridge, BodyType::Kinematic);

  std::optional<Vec2> middle;
  co_await OverPhysicsSteps(jump.duration, [&](float t) {
    const Vec2 spider = Bezier::Quadratic(start, jump.control->position2(), jump.landing->position2(), t);
    const Vec2 nearEnd = Lerp(start, jump.nearPin->position2(), t);
    if (t < 0.5f) {
      Stretch(bridge, nearEnd, spider);
    } else if (!middle) {
      middle = spider;
      SetSegmentType(bridge, BodyType::Dynamic);
    }
    bridge.pinPoint1->MovePosition(nearEnd);
    // From the release point the far pin heads for its rest: at t = 0.75 it is halfway there.
    bridge.pinPoint2->MovePosition(middle ? Lerp(*middle, jump.farPin->position2(), (t - 0.5f) * 2) : spider);
    jump.spider->MoveAngle(LerpAngle(startAngle, 0, t));
    jump.spider->MovePosition(spider);
  });
  SetSolid(bridge, true);
}

}  // namespace

void SpiderJump::TakeOff() const {
  rope->Break(false);
  spider->SetVelocity({0, 0});
  spider->SetAngularVelocity(0);
  spider->SetType(BodyType::Kinematic);
  bridge->transform().SetPosition2(spider->position());
  SetSolid(*bridge, false);
  bridge->Unfold();
}

Sequence SpiderJump::_Fly() const { return Fly(*this); }
