/*
 * Builds a wanted shot, a position and a size, and eases the camera towards it. Aim frames the
 * targets, lets influence points pull that shot and finally blends in the current bounds, so each
 * stage can override the one before. CameraUpdate adds the death shake, clamps the position and
 * moves part of the way, while Settle goes straight to the aimed shot. One of the two engine
 * callbacks drives the updates, as useAfterFrameStep decides.
 */
#include "characters/camera/BoboCamera_SinglePlayer.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCam_PositionInfluence.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/CameraHelper.h"
#include "core/LevelSpecific.h"
#include "core/persistence/Settings.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {
constexpr float followRate = 3.5f;
constexpr float groupMargin = 7.5f / 2;
}  // namespace

void BoboCamera_SinglePlayer::Describe(Type<BoboCamera_SinglePlayer>& type) {
  type.Base<BoboCamera>()
      .Field("TargetToFollow", &BoboCamera_SinglePlayer::TargetToFollow)
      .Field("AdditionalTargets", &BoboCamera_SinglePlayer::AdditionalTargets)
      .Field("defaultOffset", &BoboCamera_SinglePlayer::defaultOffset)
      .Field("SmoothTime", &BoboCamera_SinglePlayer::SmoothTime)
      .Field("defaultSmoothTime", &BoboCamera_SinglePlayer::defaultSmoothTime)
      .Field("MoveToTargetOnStart", &BoboCamera_SinglePlayer::MoveToTargetOnStart)
      .Field("useAfterFrameStep", &BoboCamera_SinglePlayer::useAfterFrameStep)
      .Action("AddTarget", &BoboCamera_SinglePlayer::AddTarget)
      .Action("RemoveTarget", &BoboCamera_SinglePlayer::RemoveTarget)
      .Action("ResetToDefaultBobo", &BoboCamera_SinglePlayer::ResetToDefaultBobo);
}
ENGINE_COMPONENT(BoboCamera_SinglePlayer);

void BoboCamera_SinglePlayer::OnCreate() {
  // This creates the rig that everything below moves. It also calls this class's GetStartPosition,
  // before S is set.
  BoboCamera::OnCreate();
  S = this;
  if (TargetToFollow) {
    Vec2 target = TargetToFollow->position2();
    if (shouldFollow) lastPosition = WithZ(target + XY(offset), lastPosition.z);
    ClampToWorldBounds(target);
    if (MoveToTargetOnStart) InstantMove(target, true);
  }
  UpdateRect();
}

Vec3 BoboCamera_SinglePlayer::GetStartPosition() {
  // During creation nothing has filled the view rect yet, and the clamp depends on its size.
  UpdateRect();
  Vec2 position = TargetToFollow && shouldFollow ? TargetToFollow->position2() + XY(offset) : camRig->position2();
  ClampToWorldBounds(position);
  return WithZ(position, camRig->position().z);
}

void BoboCamera_SinglePlayer::InstantMove(Vec2 position, bool withOffset) {
  // A move without offset isn't clamped, so InstantBounds can place the camera exactly on its
  // bounds.
  if (shouldFollow && withOffset) {
    position += XY(offset);
    ClampToWorldBounds(position);
  }
  MoveRig(position);
}

void BoboCamera_SinglePlayer::AddTarget(Ref<Transform> target) {
  // Duplicates are kept and RemoveTarget takes out one entry, so a target added twice must be
  // removed twice.
  if (target) AdditionalTargets.push_back(target);
}

void BoboCamera_SinglePlayer::RemoveTarget(Ref<Transform> target) {
  const auto found = std::ranges::find(AdditionalTargets, target);
  if (found != AdditionalTargets.end()) AdditionalTargets.erase(found);
}

void BoboCamera_SinglePlayer::ResetToDefaultBobo() {
  // Additional targets stay in the list and go on widening the shot.
  TargetToFollow = LevelSpecific::S->Bobo->bodyTransform;
  offset = defaultOffset;
  SmoothTime = defaultSmoothTime;
}

void BoboCamera_SinglePlayer::DeathScreenshake(float duration, float maxOffset) {
  isDeathScreenshake = true;
  deathScreenShake_CurrentTime = 0;
  deathScreenShake_FullDuration = duration;
  deathScreenShake_maxOffset = maxOffset;
}

void BoboCamera_SinglePlayer::OnPhysicsStep() {
  // This condition and its opposite in OnAfterFrame keep the camera from being updated by both
  // callbacks, and each passes the time step of its own clock.
  if (!useAfterFrameStep) CameraUpdate(Time::step());
}

void BoboCamera_SinglePlayer::OnAfterFrame() {
  if (useAfterFrameStep) CameraUpdate(Time::delta());
}

void BoboCamera_SinglePlayer::CameraUpdate(float timeStep) {
  if (!isManual()) {
    Shot shot = Aim();
    // The shake moves the goal, not the camera, so the easing softens it; being applied before the
    // clamp, it can't pull the goal out of the world.
    ApplyDeathShake(shot);
    ClampToWorldBounds(shot.position);
    // With a step of 0.02, this covers 7% of the remaining distance.
    MoveRig(Lerp(camRig->position2(), shot.position, timeStep * followRate));
    InstantResize(Lerp(lastSize, shot.size, timeStep * followRate));
  }
  // These run in manual mode too, because scripts may have moved the rig.
  PublishPosition();
  UpdateRect();
}

BoboCamera_SinglePlayer::Shot BoboCamera_SinglePlayer::Aim() {
  Shot shot = FrameTargets();
  ApplyInfluencePoints(shot);
  ApplyBounds(shot);
  return shot;
}

void BoboCamera_SinglePlayer::Settle() {
  if (isManual()) return;
  Shot shot = Aim();
  ClampToWorldBounds(shot.position);
  MoveRig(shot.position);
  InstantResize(shot.size);
  UpdateRect();
}

Rect BoboCamera_SinglePlayer::BoundsOfTargets() const {
  // The box starts as a point on the main target, which must be set; starting from an empty rect
  // could draw in the world's origin.
  Rect bounds{TargetToFollow->position2(), TargetToFollow->position2()};
  for (const Ref<Transform> target : AdditionalTargets) {
    if (target) bounds.Include(target->position2());
  }
  return bounds;
}

Vec2 BoboCamera_SinglePlayer::CenterOfTargets(Vec2 withoutTarget) const {
  return TargetToFollow ? BoundsOfTargets().center() + XY(offset) : withoutTarget;
}

BoboCamera_SinglePlayer::Shot BoboCamera_SinglePlayer::FrameTargets() const {
  const float groupSize =
      hasGroup() ? CameraHelper::CalculateOrthographicSize(BoundsOfTargets().Grown(groupMargin)) : 0;
  // A group can only widen the view: without one its size of 0 loses to sizeOnStart.
  return {shouldFollow ? CenterOfTargets({0, 0}) : camRig->position2(), std::max(sizeOnStart, groupSize)};
}

void BoboCamera_SinglePlayer::ApplyInfluencePoints(Shot& shot) const {
  Shot sum{{0, 0}, 0};
  float points = 0;
  float sizingPoints = 0;
  for (const Ref<BoboCam_PositionInfluence> point : PosInfluencePoints) {
    if (!point) continue;
    // Each point pulls the same unchanged shot, so their order doesn't matter. A weak point still
    // counts fully in the average: one at x = 10 with influence 1 and one with influence 0 bring a
    // shot at 0 to 5.
    sum.position += point->GetPosition(shot.position);
    ++points;
    if (!point->InfluenceSizeToo) continue;
    sum.size += point->GetSize(shot.size, shot.position);
    ++sizingPoints;
  }
  if (points > 0) shot.position = sum.position / points;
  if (sizingPoints > 0) shot.size = sum.size / sizingPoints;
}

void BoboCamera_SinglePlayer::ApplyBounds(Shot& shot) {
  const bool steered = camBounds && camBounds->enabled() && camBounds->Influence > 0;
  CamBounds_TotalInfluence = steered ? 1 : 0;
  if (!steered) return;
  // This starts from the targets again rather than from the shot, so an Influence of 1 discards
  // what the influence points did. The offset is added after the clamping and may lead out of the
  // box.
  const Vec2 held = GetPositionInBounds(*camBounds, CenterOfTargets(camRig->position2())) + camBounds->targetOffset;
  shot.position = Lerp(shot.position, held, camBounds->Influence);
  shot.size = Lerp(shot.size, camBounds->GetSize(), camBounds->Influence);
}

Vec2 BoboCamera_SinglePlayer::GetPositionInBounds(const CamBounds& bounds, Vec2 targetPosition) const {
  Vec2 position = bounds.GetCameraPosition(targetPosition);
  if (bounds.Axis == CamBounds::CamBoundsType::BOTH) return position;
  // An axis with an open side follows the target, and only its closed side holds it back. With a
  // box 50 wide around 0, a view 32 wide and only ClampLeft set, room spans -9 to 9: a target at
  // -20 is held at -9, one at 30 stays there.
  if (!bounds.ClampLeft || !bounds.ClampRight) position.x = targetPosition.x;
  if (!bounds.ClampTop || !bounds.ClampBottom) position.y = targetPosition.y;

  // In this order, the right and bottom edges win when the view is larger than the box.
  const Rect room = Rect::Around(bounds.position(), bounds.size - camRect().size());
  if (bounds.ClampLeft) position.x = std::max(position.x, room.min.x);
  if (bounds.ClampRight) position.x = std::min(position.x, room.max.x);
  if (bounds.ClampTop) position.y = std::min(position.y, room.max.y);
  if (bounds.ClampBottom) position.y = std::max(position.y, room.min.y);
  return position;
}

void BoboCamera_SinglePlayer::ApplyDeathShake(Shot& shot) {
  // A duration of 0 ends the shake here, before the division by it.
  isDeathScreenshake = isDeathScreenshake && deathScreenShake_CurrentTime < deathScreenShake_FullDuration;
  if (!isDeathScreenshake) return;
  // The strength falls off as the cube of the time left, so halfway through it is 0.125.
  const float strength = 1 - Ease::OutCubic(deathScreenShake_CurrentTime / deathScreenShake_FullDuration);
  // Unscaled time lets the shake run its course in slow motion, and counting before the settings
  // check ends it on time even when shaking is switched off.
  deathScreenShake_CurrentTime += Time::unscaledDelta();
  if (!Settings::S().allowScreenshake) return;
  shot.position.x += strength * Random().Range(-deathScreenShake_maxOffset, deathScreenShake_maxOffset);
  shot.position.y += strength * Random().Range(-deathScreenShake_maxOffset, deathScreenShake_maxOffset);
}
