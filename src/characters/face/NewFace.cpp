/*
 * Slides the wrapper towards whatever the face looks at and hands expressions on to the eyes and
 * mouth. Look requests just record a target and wake the component through StartMoving. OnUpdate
 * then carries out the slide and the timed expression, each behind its own flag, and disables the
 * component once both flags are clear.
 */
#include "characters/face/NewFace.h"

#include "characters/face/Eyes.h"
#include "characters/face/NewMouth.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"

using namespace engine;

void NewFace::Describe(Type<NewFace>& type) {
  type.Order(Tier::Modules)
      .Field("selfTransform", &NewFace::selfTransform)
      .Required("wrapper", &NewFace::wrapper)
      .Field("eyes", &NewFace::eyes)
      .Field("mouth", &NewFace::mouth)
      .Field("OutsideBounds", &NewFace::OutsideBounds)
      .Field("InsideBounds", &NewFace::InsideBounds)
      .Field("speed", &NewFace::speed)
      .Field("WithEyes", &NewFace::WithEyes)
      .Field("WithMouth", &NewFace::WithMouth)
      .Field("Allow_LookAt", &NewFace::Allow_LookAt)
      .Field("CurrentExpression", &NewFace::CurrentExpression)
      .Field("LookIntense_TargetTransform", &NewFace::LookIntense_TargetTransform)
      .Field("LookPassive_TargetTransform", &NewFace::LookPassive_TargetTransform)
      .Action("LookIntense", &NewFace::LookIntense)
      .Action("LookPassively", &NewFace::LookPassively)
      .Action("StopLookingEntirely", &NewFace::StopLookingEntirely);
}
ENGINE_COMPONENT(NewFace);

void NewFace::OnCreate() {
  if (!selfTransform) selfTransform = &transform();
}

// Uses the direction of the target and ignores its distance, so the result lies on the rim. With
// the default bounds the half-axes are 0.375 and 0.325, and a target straight to the right gives
// (0.375, 0).
Vec2 NewFace::EllipseClamp(Vec2 OutsideSize, Vec2 target, Vec2 insideSize) {
  const float angle = std::atan2(target.y, target.x);
  return (OutsideSize - insideSize) * 0.5f * Vec2(std::cos(angle), std::sin(angle));
}

void NewFace::Act(expressionEnum expression, bool isTimed) {
  if (WithEyes && eyes) eyes->Act(expression);
  if (WithMouth && mouth) mouth->Act(expression);
  if (!isTimed) CurrentExpression = expression;
}

void NewFace::ActWithTimer(expressionEnum expression, float duration) {
  // A timed expression never changes CurrentExpression, so a second timed call during the first
  // still remembers the lasting one.
  pastExpression = CurrentExpression;
  timedExpression = expression;
  actTimedStopTime = Time::now() + duration;
  isActingWithTimer = true;
  Act(expression, true);
  SetEnabled(true);
}

void NewFace::LookIntense(Ref<Transform> target) {
  LookIntense_TargetTransform = target;
  StartMoving(false);
}

void NewFace::LookPassively(Ref<Transform> target) {
  LookPassive_TargetTransform = target;
  StartMoving(false);
}

void NewFace::StopLookingAt(Ref<Transform> target) {
  if (LookIntense_TargetTransform == target) LookIntense_TargetTransform = nullptr;
  if (LookPassive_TargetTransform == target) LookPassive_TargetTransform = nullptr;
  // Keeps the current resting state. If no target is left, UpdatePosition notices and starts the
  // way back.
  StartMoving(ShouldSleep);
}

void NewFace::StopLooking_Intense() {
  LookIntense_TargetTransform = nullptr;
  // A passive look that is still set takes over, so the face rests only without one or if it was
  // resting already.
  StartMoving(ShouldSleep || !LookPassive_TargetTransform);
}

void NewFace::StopLooking_Vague() {
  LookPassive_TargetTransform = nullptr;
  StartMoving(ShouldSleep || !LookIntense_TargetTransform);
}

void NewFace::StopLookingEntirely() {
  LookIntense_TargetTransform = LookPassive_TargetTransform = nullptr;
  StartMoving(true);
}

void NewFace::StartMoving(bool toRest) {
  ShouldSleep = toRest;
  isUpdatingPosition = true;
  SetEnabled(true);
}

Transform& NewFace::lookPoint() const { return eyes ? *eyes->wrapper : transform(); }

void NewFace::OnUpdate() {
  if (!isUpdatingPosition && !isActingWithTimer) return SetEnabled(false);
  if (isUpdatingPosition) UpdatePosition();
  if (isActingWithTimer) UpdateTimedExpression();
}

void NewFace::UpdatePosition() {
  const Vec2 position = XY(wrapper->localPosition());
  // A share of the remaining distance, so the slide slows as it nears its goal: at speed 5, a 0.02
  // s frame covers a tenth.
  const float share = Time::delta() * speed;
  if (ShouldSleep) {
    // Easing alone would not quite arrive, so within 0.025 on both axes the wrapper snaps to zero
    // and the movement ends.
    isUpdatingPosition = std::abs(position.x) > 0.025f || std::abs(position.y) > 0.025f;
    return wrapper->SetLocalPosition(WithZ(isUpdatingPosition ? Lerp(position, Vec2(0), share) : Vec2(0)));
  }
  const Ref<Transform> target = LookIntense_TargetTransform ? LookIntense_TargetTransform : LookPassive_TargetTransform;
  // The return begins on the next update; this one still heads for the last known point. While a
  // look lasts, isUpdatingPosition stays set, so a moving target is followed.
  ShouldSleep = !target || !Allow_LookAt;
  if (!ShouldSleep) point = target->position();
  const Vec2 toPoint = XY(selfTransform->DirectionToLocal(point - lookPoint().position()));
  wrapper->SetLocalPosition(
      WithZ(Lerp(position, EllipseClamp(OutsideBounds, position + toPoint, InsideBounds), share)));
}

void NewFace::UpdateTimedExpression() {
  if (Time::now() <= actTimedStopTime) return;
  isActingWithTimer = false;
  // Eyes that have changed since then belong to a newer expression, which is left alone.
  if (!eyes || eyes->CurrentExpression == timedExpression) Act(pastExpression);
}
