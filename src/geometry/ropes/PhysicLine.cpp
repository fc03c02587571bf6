/*
 * Builds a chain of hinged bodies along a sagging curve between two pins and draws a line through
 * it. OnCreate fixes the rest positions, makes the segments from the first pin to the second and,
 * if the line can snap, prepares a spare end piece. OnStart may fold the chain into the first pin
 * until Unfold frees it. Break opens one hinge and hands the drawing from the whole line to two
 * pieces. After each frame the line is redrawn unless its bodies sleep, and GetPoint answers from
 * the rest positions, not from the moving bodies.
 */
#include "geometry/ropes/PhysicLine.h"

#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Bezier.h"
#include "services/util/CustomBounds.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {

// The joint is added to `segment` and anchored where that segment now stands in the space of `to`,
// so both must be in their rest places before the call.
HingeJoint& Hinge(Object& segment, Body& to) {
  return segment.Add<HingeJoint>([&](HingeJoint& joint) {
    joint.connectedBody = &to;
    // Given, not measured, so that the chain finds its shape again after it was folded.
    joint.connectedAnchor = XY(to.transform().PointToLocal(segment.transform().position()));
  });
}

// The points are left out, as DrawPieces fills them. The look is copied at the break, so colours
// and materials set before it carry over.
void CopyLook(const LineRenderer& from, LineRenderer& to) {
  to.worldSpace = true;
  to.material = from.material;
  to.color = from.color;
  to.colors = from.colors;
  to.width = from.width;
  to.shadow = from.shadow;
}

}  // namespace

void PhysicLine::Describe(Type<PhysicLine>& type) {
  type.Base<PathBase>()
      .Order(Tier::Modules)
      .Required("pinPoint1", &PhysicLine::pinPoint1)
      .Required("pinPoint2", &PhysicLine::pinPoint2)
      .Required("lineRenderer", &PhysicLine::lineRenderer)
      .Field("SnapLine1", &PhysicLine::SnapLine1)
      .Field("SnapLine2", &PhysicLine::SnapLine2)
      .Field("material", &PhysicLine::material)
      .Field("resolution", &PhysicLine::resolution)
      .Field("controlPoint", &PhysicLine::controlPoint)
      .Field("segmentWidth", &PhysicLine::segmentWidth)
      .Field("segmentMass", &PhysicLine::segmentMass)
      .Field("gravityScale", &PhysicLine::gravityScale)
      .Field("LinearDrag", &PhysicLine::LinearDrag)
      .Field("WithColliders", &PhysicLine::WithColliders)
      .Field("dressing", &PhysicLine::dressing)
      .Field("CanSnap", &PhysicLine::CanSnap)
      .Field("SnapIndex", &PhysicLine::SnapIndex)
      .Field("SnapSFX", &PhysicLine::SnapSFX)
      .Field("customBounds", &PhysicLine::customBounds)
      .Field("startFolded", &PhysicLine::startFolded)
      .Action("Unfold", &PhysicLine::Unfold)
      .Action("Break", &PhysicLine::Break);
}
ENGINE_COMPONENT(PhysicLine);

void PhysicLine::Validate(Problems& problems) const {
  if (resolution < 2) problems.Add("a line needs a resolution of at least 2");
  if (!CanSnap) return;
  // At least one segment must stay on the first pin's side, and the index must exist: with a
  // resolution of 12 it runs from 1 to 11.
  if (SnapIndex < 1 || SnapIndex >= resolution) problems.Add("SnapIndex must be from 1 to {}", resolution - 1);
  if (!SnapLine1 || !SnapLine2) problems.Add("a line that can snap needs SnapLine1 and SnapLine2");
}

void PhysicLine::OnCreate() {
  const Vec2 from = pinPoint1->transform().position2(), to = pinPoint2->transform().position2();
  // A quadratic curve passes half way between the middle of its chord and its control point, hence
  // the doubling: a `controlPoint` of 1 puts the control 2 below and the curve's middle 1 below.
  const Vec2 control = (from + to) / 2.f - up2 * 2.f * controlPoint;
  for (int i = 0; i < resolution; ++i) {
    // Both ends are included, so 12 positions make 11 gaps; a resolution of 1 would divide by
    // zero.
    const float t = static_cast<float>(i) / static_cast<float>(resolution - 1);
    positions.push_back(WithZ(Bezier::Quadratic(from, control, to, t), transform().position().z));
  }
  for (int i = 0; i < resolution; ++i) {
    // A segment reaches to the next position, which is why the positions are filled in first. The
    // last has nowhere to reach and gets a length of 0.
    segments.push_back(MakeSegment(i, i + 1 < resolution ? XY(positions[i + 1] - positions[i]) : Vec2(0)));
  }
  // The last segment thus has two hinges; its `joint` is the one to the segment before it.
  Hinge(segments.back().rb->object(), *pinPoint2);
  if (CanSnap) {
    // Stands where the segment at `SnapIndex` does and is hinged to the same predecessor, so it
    // can take over as the end of the first piece. It is not in `segments`, so folding and the
    // sleep check pass it by.
    snapSegment = MakeSegment(SnapIndex, Vec2(0));
    snapSegment.rb->object().SetActive(false);
  }
  lineRenderer->worldSpace = true;
  if (material) SetMaterial(material);
  DrawWhole();
}

PhysicLine::LineSegment PhysicLine::MakeSegment(int index, Vec2 reach) {
  const float length = glm::length(reach);
  Object& segment = Object::Create(fmt::format("Segment{}", segments.size()), &transform());
  // Segments without length, the last one and the spare, never collide, even with `WithColliders`.
  segment.SetLayer(WithColliders && length > 0 ? object().layer() : Layers::Integer::RigidbodyNoCollision);
  segment.SetTag(object().tag());
  segment.transform().SetPosition(positions.at(index));
  segment.transform().SetAngle(Heading(reach));

  Body& body = segment.Add<Body>();
  body.SetMass(segmentMass);
  body.SetGravityScale(gravityScale);
  body.SetDrag(LinearDrag);
  body.SetAngularDrag(LinearDrag);
  body.SetFreezeRotation(length == 0);
  auto& capsule = segment.Add<CapsuleCollider>();
  // The capsule sticks out half a width past both joints, so neighbours overlap: a length of 1 and
  // a width of 0.25 cover -0.125 to 1.125.
  capsule.SetSize({length + segmentWidth, segmentWidth});
  capsule.SetOffset({length / 2, 0});
  if (dressing && length > 0) {
    Transform& hung = Instantiate(dressing, {.parent = &segment.transform()}).transform();
    // Added to the dressing's own offset, which is kept.
    hung.SetLocalPosition(hung.localPosition() + right * length / 2.f);
  }
  // Needs the segment in place and, past index 0, its predecessor already in `segments`.
  return {&segment.transform(), &body, &Hinge(segment, index == 0 ? *pinPoint1 : *segments[index - 1].rb)};
}

void PhysicLine::OnStart() {
  if (startFolded) Fold();
  // A break may come before the start, and then the pieces are the ones to draw.
  isSnapped ? DrawPieces() : DrawWhole();
}

void PhysicLine::Fold() {
  const auto stow = [at = pinPoint1->transform().position2()](Body& body) {
    // Unsimulated, the bodies can lie on top of each other at the pin without the hinges pulling
    // them apart.
    body.SetSimulated(false);
    body.transform().SetPosition2(at);
  };
  for (const LineSegment& segment : segments) stow(*segment.rb);
  // A second pin that isn't dynamic keeps its place, and the line will stretch back to it.
  if (pinPoint2->type() == BodyType::Dynamic) stow(*pinPoint2);
}

void PhysicLine::Unfold() {
  // Keeps OnStart from folding the line if this is called before it.
  startFolded = false;
  for (const LineSegment& segment : segments) segment.rb->SetSimulated(true);
  pinPoint2->SetSimulated(true);
}

void PhysicLine::Break(bool instant) {
  if (isSnapped) return;
  // Without `CanSnap` there is no spare segment to take over below.
  if (!CanSnap) Fail("{} was not built to snap", object().path());
  isSnapped = true;
  const LineSegment& broken = segments[SnapIndex];
  // With a `SnapIndex` of 5 and 12 segments, 0 to 4 stay on the first pin and 5 to 11 hang from
  // the second.
  broken.joint->SetEnabled(false);
  // The spare takes the place and angle of the broken segment before it wakes, and its velocity
  // after, so the first piece keeps its end without a jump.
  snapSegment.transform->SetPosition(broken.transform->position());
  snapSegment.transform->SetRotation(broken.transform->rotation());
  snapSegment.rb->object().SetActive(true);
  snapSegment.rb->SetVelocity(broken.rb->velocity());

  lineRenderer->SetEnabled(false);
  for (const Ref<LineRenderer> piece : {SnapLine1, SnapLine2}) {
    CopyLook(*lineRenderer, *piece);
    piece->SetEnabled(true);
  }
  DrawPieces();
  if (instant) return;
  ScreenEffects::S->LaunchSurpriseParticle(broken.transform->position() + up * 0.25f);
  GameManager::SoundSystem->PlayW_SFX(SnapSFX, snapSegment.transform->position2(), 1);
}

void PhysicLine::SetColor(Color color) { lineRenderer->colors.stops = {{0, color}}; }

void PhysicLine::SetMaterial(AssetPtr<Material> newMaterial) { lineRenderer->material = std::move(newMaterial); }

Vec2 PhysicLine::GetPoint(float t) const {
  if (t >= 1) return XY(positions.back());
  // Each gap gets an equal share of `t`, whatever its length: with 12 positions, 0.5 gives 5.5,
  // half way between positions 5 and 6.
  const float along = static_cast<float>(positions.size() - 1) * std::max(t, 0.f);
  // Leaves room for `before + 1` even if rounding lifts `along` to the last position.
  const size_t before = std::min<size_t>(FloorToInt(along), positions.size() - 2);
  return XY(Lerp(positions[before], positions[before + 1], along - static_cast<float>(before)));
}

bool PhysicLine::IsSleeping() const {
  return std::ranges::all_of(segments, [](const LineSegment& segment) { return segment.rb->sleeping(); });
}

void PhysicLine::OnAfterFrame() {
  // Comes before the sleep check, so that a line put to rest here can already count as asleep in
  // this frame.
  if (!rested_ && !isSnapped) RestOnceJoined();
  isSleeping = IsSleeping();
  // Sleeping bodies don't move, so the points from the last drawing still hold.
  if (isSleeping) return;
  if (isSnapped) {
    // The pieces are drawn even out of view; `customBounds` applies to the whole line.
    DrawPieces();
  } else if (!customBounds || customBounds->isVisible()) {
    DrawWhole();
  }
}

// A line is built in its drawn shape, so it waits in it until something touches it, rather than settling while nobody
// looks. A long bridge would otherwise creep for a long time a little faster than a body may sleep, at a cost in
// every frame. Its hinges are made in the first physics step, and making them wakes what they join; a hinge broken
// before then never holds, so a line broken as it loads falls at once.
void PhysicLine::RestOnceJoined() {
  if (!std::ranges::all_of(segments, [](const LineSegment& segment) { return segment.joint->holds(); })) return;
  rested_ = true;
  for (const LineSegment& segment : segments) segment.rb->Sleep();
  // Drawn here because OnAfterFrame returns early once the segments sleep.
  DrawWhole();
}

void PhysicLine::DrawWhole() const { Draw(*lineRenderer, 0, segments.size()); }

void PhysicLine::DrawPieces() const {
  Draw(*SnapLine1, 0, SnapIndex);
  // The spare closes the first piece: with a `SnapIndex` of 5 and 12 segments, the pieces get 6
  // and 7 points.
  SnapLine1->points.push_back(snapSegment.transform->position());
  Draw(*SnapLine2, SnapIndex, segments.size());
}

void PhysicLine::Draw(LineRenderer& line, size_t first, size_t end) const {
  line.points.clear();
  // Takes the segments' own positions, from `first` up to but not including `end`; the last
  // segment sits at the second pin, so the line reaches it.
  for (size_t i = first; i < end; ++i) line.points.push_back(segments[i].transform->position());
}
