/*
 * Draws a worm's body as a curve that grows out of the ground towards whatever it looks at.
 * Detection events choose the look target and set `shouldBeUp`; each update then moves
 * `CurrentBodyLerp` towards its goal and redraws the line, with the face on the last point. The
 * component switches itself off once it has sunk, so the calls that start a movement enable it
 * again. `PumpItUp` leaves this mode for good: updates then blend the saved pose into the balloon
 * and stop.
 */
#include "npcs/Worm.h"

#include "characters/face/ExpressionModule.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void Worm::Describe(Type<Worm>& type) {
  type.Base<NPC>().Order(Order::Default).Required("lineRendo", &Worm::lineRendo).Required("vd", &Worm::vd);
  type.Required("faceTransform", &Worm::faceTransform).Field("SFX_OnPopup", &Worm::SFX_OnPopup);
  type.Field("transform_roundBody", &Worm::transform_roundBody).Field("collider_roundBody", &Worm::collider_roundBody);
  type.Field("PointsNbr", &Worm::PointsNbr).Field("height", &Worm::height).Field("bodyHeadRatio", &Worm::bodyHeadRatio);
  type.Field("HeadBobSpeed", &Worm::HeadBobSpeed).Field("maxHeadBobbing", &Worm::maxHeadBobbing);
  type.Field("targetTrackingSpeed", &Worm::targetTrackingSpeed).Field("GetUpSpeed", &Worm::GetUpSpeed);
  type.Field("MinBodyHeight", &Worm::MinBodyHeight).Field("MaxBodyHeight", &Worm::MaxBodyHeight);
  type.Field("duration_roundBodyTransition", &Worm::duration_roundBodyTransition);
  type.Field("shouldBeUp", &Worm::shouldBeUp).Field("GetDownWhenUndetected", &Worm::GetDownWhenUndetected);
  type.Action("GetUp", &Worm::GetUp).Action("GetDown", &Worm::GetDown).Action("PumpItUp", &Worm::PumpItUp);
}
ENGINE_COMPONENT(Worm);

void Worm::Validate(Problems& problems) const {
  NPC::Validate(problems);
  if (PointsNbr < 2) problems.Add("a worm needs two points or more");
}

void Worm::OnCreate() {
  NPC::OnCreate();
  // Held at two or more because `UpdateCurveLocal` divides by the number of points less one.
  lineRendo->points.resize(std::max(PointsNbr, 2));
}

void Worm::StartUp() {
  NPC::StartUp();
  perlinAdd_X = Random().Range(0.f, 10.f);
  perlinAdd_Y = Random().Range(0.f, 10.f);
  if (actionModule) {
    actionModule->Event_OnDetection.Add(this, &Worm::OnDetected);
    actionModule->Event_OnUndetection.Add(this, &Worm::OnUndetection);
  }
  CurrentBodyLerp = shouldBeUp ? 1 : 0;
  UpdateCurveLocal(true);
}

void Worm::GetUp() {
  shouldBeUp = true;
  SetEnabled(true);
}

void Worm::GetDown() {
  shouldBeUp = false;
  // Out of sight, the head jumps to its target without smoothing. The sinking itself still runs in
  // `OnUpdate`, which needs the component enabled.
  if (!vd->isVisible && !isRound) UpdateCurveLocal(true);
  SetEnabled(true);
}

void Worm::OnDetected(NPC* npc, int) {
  if (GetDownWhenUndetected) GetUp();
  LookIntenselyAt(Ref(npc));
}

void Worm::OnUndetection(NPC* npc, int) {
  if (GetDownWhenUndetected) GetDown();
  LookStopIntense(Ref(npc));
}

// Starting and stopping a look both come through here, so a stop yields the same transform as its
// start and the comparison in `LookStopIntense` matches. A character without eyes is looked at by
// its body.
Worm::Target Worm::EyesOf(Ref<NPC> character) {
  if (!character) return nullptr;
  const NewFace* face = character->Face();
  return face && face->eyes ? &face->eyes->transform() : character->bodyTransform;
}

void Worm::LookStopIntense(Target target) {
  // A visitor who leaves after another has drawn the worm's attention must not end the look at the
  // newer one.
  if (LookIntense_TargetTransform == target) LookStopIntense();
}

void Worm::LookStopPassive(Target target) {
  if (LookPassive_TargetTransform == target) LookStopPassive();
}

void Worm::OnUpdate() {
  if (isRound) {
    if (!isFullyRound) UpdateRoundBodyTransition();
    return;
  }
  RiseOrSink();
  UpdateCurveLocal(false);
}

void Worm::RiseOrSink() {
  const float goal = shouldBeUp ? MaxBodyHeight : MinBodyHeight;
  CurrentBodyLerp = SmoothDamp(CurrentBodyLerp, goal, GetUpVelocity, GetUpSpeed, Time::delta());
  // While up, it stays enabled to follow its target. Sinking, it tests distance as well as speed,
  // since speed is also near zero when the descent begins.
  if (shouldBeUp || std::abs(GetUpVelocity) > 0.01f || std::abs(CurrentBodyLerp - goal) > 0.01f) return;
  CurrentBodyLerp = goal;
  GetUpVelocity = 0;
  SetEnabled(false);
}

// In the body's local space. Without a target the point lies beyond the head's reach, so the neck
// stretches fully: at the default height 1.5 and ratio 0.75 the reach is 0.375, and a forced
// direction aims 1.375 to the side at the neck's height, 1.125.
Vec2 Worm::HeadTarget() const {
  const Target target = LookIntense_TargetTransform ? LookIntense_TargetTransform : LookPassive_TargetTransform;
  if (target) return XY(bodyTransform->PointToLocal(target->position()));
  if (forceOrientation == direction::none) return {0, height + 1};
  return {static_cast<float>(ToSign(forceOrientation)) * (height * (1 - bodyHeadRatio) + 1), height * bodyHeadRatio};
}

Vec2 Worm::HeadBob() const {
  const Vec2 noise(Perlin((Time::now() + perlinAdd_X) * HeadBobSpeed, 0),
                   Perlin(0, (Time::now() + perlinAdd_Y) * HeadBobSpeed));
  return (noise - 0.5f) * 2.f * maxHeadBobbing;
}

void Worm::UpdateCurveLocal(bool instant) {
  lookTargetPosition =
      instant ? HeadTarget()
              : SmoothDamp(lookTargetPosition, HeadTarget(), CurrentHeadVelocity, targetTrackingSpeed, Time::delta());
  const Vec2 base(0, -lineRendo->width / 2);
  const Vec2 neck = up2 * height * bodyHeadRatio + (instant ? Vec2(0) : HeadBob());
  const Vec2 head = neck + ClampLength(lookTargetPosition - neck, height * (1 - bodyHeadRatio));

  std::vector<Vec3>& points = lineRendo->points;
  for (size_t i = 0; i < points.size(); ++i) {
    // Points on a quadratic Bezier curve with the neck as its middle control point.
    // `CurrentBodyLerp` cuts the curve short: at 0.5 the last point is a quarter base, half neck
    // and a quarter head, and at 0 all points meet at the base.
    const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1) * CurrentBodyLerp;
    points[i] = WithZ(LerpUnclamped(LerpUnclamped(base, neck, t), LerpUnclamped(neck, head, t), t));
  }
  faceTransform->SetLocalPosition(WithZ(XY(points.back()), faceTransform->localPosition().z));
}

void Worm::PumpItUp() {
  GameManager::SoundSystem->PlayW_SFX(SFX_OnPopup, faceTransform);
  bodyRb->SetType(BodyType::Dynamic);
  bodyRb->SetVelocity({0, 3});
  bodyRb->AddAngularImpulse(Random().Range(-2.f, 2.f));
  isRound = true;
  isFullyRound = false;
  duration_roundBodyCurrentTime = 0;
  pos_faceTransformBeforeRound = faceTransform->localPosition();
  // The transition overwrites the live points, so it needs this copy as the fixed start of its
  // blend.
  pointsBeforeRound = lineRendo->points;
  if (expressionModule) expressionModule->ActWithTimer(expressionEnum::surprised, duration_roundBodyTransition);
  SetEnabled(true);
}

bool Worm::UpdateRoundBodyTransition() {
  // Decided before the clock advances, so the last step draws exactly the end pose. A duration of
  // 0 is round at once and skips the division.
  isFullyRound = duration_roundBodyCurrentTime >= duration_roundBodyTransition;
  const float t = isFullyRound ? 1 : duration_roundBodyCurrentTime / duration_roundBodyTransition;
  if (isFullyRound) collider_roundBody->SetEnabled(true);
  if (!isFullyRound) duration_roundBodyCurrentTime += Time::delta();

  transform_roundBody->SetLocalScale(Vec3(Ease::OutBack(t)));
  const Vec3 top = up * height;
  faceTransform->SetLocalPosition(
      Lerp(pos_faceTransformBeforeRound, top + forward * pos_faceTransformBeforeRound.z, t));
  for (size_t i = 0; i < pointsBeforeRound.size(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(pointsBeforeRound.size());
    lineRendo->points[i] = Lerp(pointsBeforeRound[i], Lerp(pointsBeforeRound[0], top, along), t);
  }
  return collider_roundBody->enabled();
}

// Tries the point itself, then 1, 2 and 3 above it, and takes the first that is clear of obstacles
// other than the worm's own colliders and has ground within 20 below. `targetPos` takes the point
// asked for, not the ground found.
void Worm::Teleport(Vec2 position, bool, bool setTargetPos) {
  const auto isOther = [this](const Collider* collider) { return !collider->transform().IsUnder(transform()); };
  for (int lift = 0; lift < 4; ++lift) {
    const Vec2 from = position + up2 * static_cast<float>(lift);
    if (std::ranges::any_of(Physics::OverlapPoint(from, GameManager::Layer_AllObstacles), isOther)) continue;
    const RayHit ground = Physics::Raycast(from, -up2, 20, Layers::Bitwise::Ground);
    if (!ground) continue;
    bodyRb->SetPosition(ground.point);
    bodyRb->SetVelocity({0, 0});
    if (setTargetPos) targetPos = position;
    if (isSleeping) Sleep_WakeUp();
    return;
  }
}

void Worm::Debug_Teleportation() { Teleport(bodyRb->position() + right2, true, false); }
