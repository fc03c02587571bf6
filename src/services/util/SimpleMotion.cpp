/*
 * Small independent components that place, move or turn a transform. Where a target transform is
 * optional, it is filled in with the component's own before the first update. Those that react to
 * visibility detectors subscribe in OnStart and use their enabled state as the switch, so their
 * updates rest while nothing is in view. The ones that write absolute positions work from a stored
 * CurrentPosition and overwrite what others set on the transform.
 */
#include "services/util/SimpleMotion.h"

#include "engine/content/Type.h"
#include "services/util/VisibilityDetector.h"

namespace Time = engine::Time;

namespace {

/// In [-1, 1].
float Noise(float x, float y) { return 2 * (engine::Perlin(x, y) - 0.5f); }

}  // namespace

// The Visible and Invisible actions set the switch directly and leave the count of visible
// detectors alone, so the next detector change decides again from that count.
void RotateWhenVisible::Describe(engine::Type<RotateWhenVisible>& type) {
  type.Field("vd", &RotateWhenVisible::vd)
      .Required("target", &RotateWhenVisible::target)
      .Field("RotationPerSecond", &RotateWhenVisible::RotationPerSecond)
      .Action("Visible", &RotateWhenVisible::Visible)
      .Action("Invisible", &RotateWhenVisible::Invisible);
}
ENGINE_COMPONENT(RotateWhenVisible);

void RotateWhenVisible::OnStart() {
  for (const auto& detector : vd) {
    detector->Event_OnVisibilityChange.Add(this, &RotateWhenVisible::OnVisibilityChanged);
    // The event reports changes only, so a detector already in view has to be counted here, or its
    // leaving would take the count below zero. With two in view the count is 2; one leaving makes
    // it 1 and the turning goes on, the other makes it 0 and stops it.
    if (detector->isVisible) AddVisible();
  }
}

void ConstantTransformRotation::Describe(engine::Type<ConstantTransformRotation>& type) {
  type.Field("selfTransform", &ConstantTransformRotation::selfTransform)
      .Field("axis", &ConstantTransformRotation::axis)
      .Field("vd", &ConstantTransformRotation::vd)
      .Shorthand("axis");
}
ENGINE_COMPONENT(ConstantTransformRotation);

void ConstantTransformRotation::OnStart() {
  if (!selfTransform) selfTransform = &transform();
  if (vd) vd->Event_OnVisibilityChange.Add(this, &Component::SetEnabled);
  // The present state is read once because the event tells only of later changes. Without a
  // detector it stays on.
  SetEnabled(!vd || vd->isVisible);
}

void ConstantSine::Describe(engine::Type<ConstantSine>& type) {
  type.Field("selfTransform", &ConstantSine::selfTransform)
      .Field("speed", &ConstantSine::speed)
      .Field("offset", &ConstantSine::offset)
      .Field("usePhysicsStep", &ConstantSine::usePhysicsStep)
      .Field("timeOffset", &ConstantSine::timeOffset)
      .Field("vd", &ConstantSine::vd);
}
ENGINE_COMPONENT(ConstantSine);

void ConstantSine::OnStart() {
  if (!selfTransform) selfTransform = &transform();
  // Taken once: x and z are written back from here on every bob, while y is replaced.
  CurrentPosition = selfTransform->localPosition();
  if (vd) vd->Event_OnVisibilityChange.Add(this, &ConstantSine::OnVisibilityChanged);
}

void ConstantSine::OnUpdate() {
  // Both callbacks arrive while it is enabled; the flag lets just one of them do the bobbing.
  if (!usePhysicsStep) Bob();
}

void ConstantSine::OnPhysicsStep() {
  if (usePhysicsStep) Bob();
}

void ConstantSine::OnVisibilityChanged(bool visible) {
  if (visible) {
    invisibleTime_ = Time::now() - lastInvisibleTime_;
  } else {
    lastInvisibleTime_ = Time::now();
  }
  SetEnabled(visible);
}

void ConstantSine::Bob() {
  // The sine is shifted from [-1, 1] to [0, 2] and halved. With an offset of 2, a sine of -1 gives
  // 0, 0 gives 1 and 1 gives 2.
  CurrentOffset = offset * (std::sin(speed * (Time::now() + timeOffset + invisibleTime_)) + 1) / 2;
  selfTransform->SetLocalPosition({CurrentPosition.x, CurrentOffset, CurrentPosition.z});
}

void LocalPerlinMove::Describe(engine::Type<LocalPerlinMove>& type) {
  type.Field("selfTransform", &LocalPerlinMove::selfTransform)
      .Field("AllowPosition", &LocalPerlinMove::AllowPosition)
      .Field("positionSpeed", &LocalPerlinMove::positionSpeed)
      .Field("xScale", &LocalPerlinMove::xScale)
      .Field("yScale", &LocalPerlinMove::yScale)
      .Field("AllowRotation", &LocalPerlinMove::AllowRotation)
      .Field("maxAngle", &LocalPerlinMove::maxAngle)
      .Field("angleSpeed", &LocalPerlinMove::angleSpeed)
      .Field("CurrentPosition", &LocalPerlinMove::CurrentPosition)
      .Field("CurrentRotation", &LocalPerlinMove::CurrentRotation)
      .Field("ThreeAxisRotation", &LocalPerlinMove::ThreeAxisRotation);
}
ENGINE_COMPONENT(LocalPerlinMove);

void LocalPerlinMove::OnCreate() {
  if (!selfTransform) selfTransform = &transform();
}

void LocalPerlinMove::OnUpdate() {
  if (AllowPosition) {
    const float t = Time::now() * positionSpeed;
    // x and y read the noise along different axes, so they don't move in step. An xScale of 0.5
    // keeps x within 0.5 of the parent's origin. z comes from the field and not from the
    // transform, so a depth set only on the transform is replaced.
    CurrentPosition = {xScale * Noise(t, 0), yScale * Noise(0, t), CurrentPosition.z};
    selfTransform->SetLocalPosition(CurrentPosition);
  }
  if (AllowRotation) {
    const float t = Time::now() * angleSpeed;
    CurrentRotation.z = maxAngle * Noise(t, t);
    // Without this, the x and y angles keep the values from content. They sample the noise as the
    // drift does, so at equal speeds the x angle follows the y drift and the y angle the x drift.
    if (ThreeAxisRotation) CurrentRotation = {maxAngle * Noise(0, t), maxAngle * Noise(t, 0), CurrentRotation.z};
    selfTransform->SetLocalEuler(CurrentRotation);
  }
}

void TransformFollowTransform::Describe(engine::Type<TransformFollowTransform>& type) {
  type.Field("selfTransform", &TransformFollowTransform::selfTransform)
      .Field("toFollow", &TransformFollowTransform::toFollow)
      .Field("influence", &TransformFollowTransform::influence);
}
ENGINE_COMPONENT(TransformFollowTransform);

void TransformFollowTransform::OnStart() {
  if (!selfTransform) selfTransform = &transform();
  CurrentPosition = selfTransform->position();
}

void TransformFollowTransform::OnUpdate() {
  // At 0 or below the transform isn't written at all, so others may move it.
  if (influence <= 0) return;
  const engine::Vec3 target = engine::WithZ(toFollow->position2(), CurrentPosition.z);
  // An influence of 0.5 takes a gap of 8 to 4, 2, 1 and so on. At 1 the target is taken as it is,
  // free of rounding.
  CurrentPosition = influence == 1 ? target : engine::Lerp(CurrentPosition, target, influence);
  selfTransform->SetPosition(CurrentPosition);
}

ENGINE_COMPONENT(ResetRotWhenAway);

void ChildsInCircle::Describe(engine::Type<ChildsInCircle>& type) {
  type.Field("radius", &ChildsInCircle::radius)
      .Shorthand("radius")
      .Action("PlaceInCircles", &ChildsInCircle::PlaceInCircles);
}
ENGINE_COMPONENT(ChildsInCircle);

void ChildsInCircle::PlaceInCircles() {
  const int count = transform().childCount();
  for (int i = 0; i < count; ++i) {
    engine::Transform& child = transform().child(i);
    // Dividing by the count, not by one less, keeps the last child off the first: four children
    // stand at 0, 90, 180 and 270 degrees. With no children the loop, and so the division, never
    // runs.
    const engine::Vec2 place = engine::Rotated({radius, 0}, 360.f * static_cast<float>(i) / static_cast<float>(count));
    child.SetLocalPosition(engine::WithZ(place, child.localPosition().z));
  }
}
