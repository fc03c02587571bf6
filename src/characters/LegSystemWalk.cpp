// The walk cycle: the legs take turns to find a foothold and swing their foot to it.

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/TwoLeggedNPC.h"
#include "core/GameManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "services/util/Bezier.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float wallClearance = 0.3f;  ///< Room for the toes.
// A planted foot this close to its new foothold stays where it is, so a standing body doesn't
// shuffle.
constexpr float inPlaceDistance = 0.025f;
constexpr float settingOffPace = 0.5f;
constexpr float toeLiftAngle = 50;

// Yields 0 rather than dividing when maxSpeed is 0, and stays at 1 for a body thrown faster than
// its top speed.
float ShareOfTopSpeed(const NPC& npc, float speed) {
  return npc.maxSpeed == 0 ? 0 : Clamp01(std::abs(speed) / npc.maxSpeed);
}

// Speed counts relative to what the body follows: moving at 3 along with something that moves at 3
// is a pace of 0, so the feet don't reach ahead.
float PaceOf(const NPC& npc) {
  const float groundSpeed = npc.toFollow ? npc.toFollow->velocity().x : 0;
  return ShareOfTopSpeed(npc, npc.bodyRb->velocity().x - groundSpeed);
}

LayerMask ObstaclesOf(const TwoLeggedNPC& npc) { return npc.Underfoot(GameManager::Layer_AllObstacles); }

}  // namespace

void LegSystem::wl_StartLoop() {
  if (isWalking) return;
  isWalking = true;
  wl_currentState = wl_States::WAITING;
}

// Leaves wl_currentState as it is, since Update_WalkLoop does nothing while isWalking is false and
// wl_StartLoop sets the state again.
void LegSystem::wl_StopLoop() {
  Regroup();
  isWalking = false;
}

void LegSystem::Update_WalkLoop() {
  if (isWalking) wl_Update();
}

// An index out of range, such as the default -1, means the next leg in turn, wrapping from the
// last to the first. That path needs at least one leg, because the count is the divisor.
void LegSystem::wl_SelectNextLeg(int forceIndex) {
  const int count = static_cast<int>(legs.size());
  wl_legIndex = forceIndex >= 0 && forceIndex < count ? forceIndex : (wl_legIndex + 1) % count;
}

bool LegSystem::wl_ShouldShutDown() const {
  return npc->currentMovementState != NPC::movementEnum::Walk || npc->isRolling;
}

void LegSystem::KillWalk() {
  if (isWalking) ForceKillWalk = true;
}

// Runs one physics step of the cycle. A finished swing leaves step_.time past its duration, so the
// other leg launches on the next update; a swing cut short leaves the rest of its time to be
// waited out first. The loop shuts down only after a refused launch, so a swing in progress is
// ended before the feet are regrouped.
void LegSystem::wl_Update() {
  if (wl_currentState == wl_States::ANIMATING) {
    Leg& leg = *legs[wl_legIndex];
    const bool continued = wl_Update_Animation(leg);
    if (!continued || step_.fullyDone) wl_OnStepEnd(leg, continued);
    return;
  }
  if (!wl_WaitForNextStep()) return;
  wl_SelectNextLeg();
  Leg& leg = *legs[wl_legIndex];
  if (wl_LaunchNextStep(leg)) return;
  wl_OnStepEnd(leg, false);
  if (wl_ShouldShutDown()) wl_StopLoop();
}

bool LegSystem::wl_WaitForNextStep() {
  // The requests are consumed as they are read. If a forced step comes first, ForceKillWalk stays
  // set, the launch refuses because of it, and wl_OnStepEnd clears it.
  if (std::exchange(isForcingNextStep, false) || std::exchange(ForceKillWalk, false)) return true;
  hasTeleported = false;
  // A body that has set off doesn't sit out the rest of its idle wait, or it would drag both legs behind it.
  if (step_.alreadyInPlace && PaceOf(*npc) > settingOffPace) return true;
  if (step_.time >= step_.duration) return true;
  step_.time += Time::step();
  return false;
}

// Starts a fresh step with its clock at 0, so a refusal makes the cycle wait the full duration
// before trying the next leg: with loopTime at 0.4 that is 0.2 seconds.
bool LegSystem::wl_LaunchNextStep(Leg& leg) {
  step_ = {.duration = loopTime * 0.5f, .heading = npc->velocityDirection, .pace = PaceOf(*npc)};
  if (wl_ShouldShutDown() || !leg.isFree() || leg.isTuckedIn || leg.isWalking || ForceKillWalk) return false;

  const std::optional<Vec2> foothold = FindFoothold(leg);
  if (!foothold) return false;
  if (IsInPlace(leg, *foothold)) {
    step_.alreadyInPlace = true;
    // Counts refusals of this kind in a row; a real swing sets it back to 0. AreLegsStill compares
    // it with the number of legs.
    ++DidntNeedToCount;
    leg.isOnGround = true;
    return false;
  }
  DidntNeedToCount = 0;
  BeginSwing(leg, *foothold);
  return true;
}

Vec2 LegSystem::FootholdRayOrigin(const Leg& leg) const {
  const Vec2 hip = leg.baseTransform->position2();
  const Vec2 belowHip{hip.x, npc->bodyBounds().min.y};
  const Vec2 ahead = Perpendicular(npc->bodyRay.normal) * static_cast<float>(-step_.heading);
  const Vec2 origin = belowHip + up2 * 0.1f + ahead * (anticipation + 0.2f) * step_.pace;
  if (npc->IsObstructed(origin, ObstaclesOf(*npc))) return belowHip;
  RayHit between;
  const Vec2 toHip = hip - origin;
  const bool blocked = npc->CastPastSelf(origin, Normalized(toHip), glm::length(toHip), ObstaclesOf(*npc), between);
  return blocked ? hip : origin;
}

// The ray meets obstacles of all kinds and the layer is checked afterwards, so something that
// can't be walked on hides the ground beneath it instead of being stepped through.
std::optional<Vec2> LegSystem::FindFoothold(const Leg& leg) {
  const float reach = npc->rayWalk + 0.5f - npc->bodyBounds().extents().x;
  RayHit& hit = step_.foothold;
  if (!npc->CastPastSelf(FootholdRayOrigin(leg), -up2, reach, ObstaclesOf(*npc), hit)) return std::nullopt;
  if (!npc->walkLayer.Has(hit.collider->object().layer())) return std::nullopt;

  const Vec2 toToes = right2 * wallClearance * static_cast<float>(step_.heading);
  // Only level ground is tested, because on a slope steeper than about one in three the probe, 0.3
  // ahead and 0.1 up, would lie inside the slope itself. With a wall at 5.2 and a hit at 5,
  // heading right, the probe at 5.3 is blocked and the foot lands at 4.7.
  const bool facesWall =
      Approximately(hit.normal.y, 1) && npc->IsObstructed(hit.point + toToes + up2 * 0.1f, ObstaclesOf(*npc));
  return facesWall ? hit.point - toToes : hit.point;
}

// A foot that isn't kinematic has been let go, so it needs a new step even if it happens to lie on
// the spot. So does a leg that faces against the forced orientation.
bool LegSystem::IsInPlace(const Leg& leg, Vec2 foothold) const {
  const bool mustTurn = npc->forceOrientation != direction::none && ToSign(npc->forceOrientation) != leg.orientation;
  return !mustTurn && leg.footRb->type() == BodyType::Kinematic &&
         glm::distance(leg.footTransform->position2(), foothold) <= inPlaceDistance;
}

void LegSystem::BeginSwing(Leg& leg, Vec2 foothold) {
  const Body* groundBody = step_.foothold.collider->body();
  step_.groundIsBody = groundBody != nullptr;
  step_.ground = groundBody ? &groundBody->transform() : &step_.foothold.collider->transform();
  // Kept in the ground's own space, so that ground which moves or turns during the swing takes the
  // target with it.
  step_.localTarget = XY(step_.ground->PointToLocal(WithZ(foothold)));
  leg.SetFootParent(groundBody ? &*leg.selfTransform : nullptr);
  leg.Flip(npc->forceOrientation != direction::none ? ToSign(npc->forceOrientation) : npc->velocityDirection);

  const Vec3 start = leg.footTransform->position();
  const float hipY = leg.baseTransform->position().y;
  // The swing rises to three tenths of the hip's height over the foothold, plus 0.5: with the hip
  // at 2 and the foothold at 0, this control point is at 1.1. The foot's own depth is kept
  // throughout.
  const Vec3 overFoothold{foothold.x, hipY + (foothold.y - hipY) * 0.7f + 0.5f, start.z};
  step_.curve = {start, (start + overFoothold) * 0.5f, overFoothold, WithZ(foothold, start.z)};

  leg.SetBodytype(BodyType::Kinematic);
  step_.footRotOnStart = DeltaAngle(0, leg.footRb->angle());
  step_.footRotOnEnd = TwoLeggedNPC::SlopeOf(step_.foothold.normal);
  leg.footRb->SetAngle(step_.footRotOnStart);

  npc->FX_BodyBounce(-up2 * npc->headBounceMax * step_.pace, step_.duration);
  wl_currentState = wl_States::ANIMATING;
  leg.isWalking = true;
}

// Returns false when the swing must be given up, which wl_Update passes on as a step that isn't
// done.
bool LegSystem::wl_Update_Animation(Leg& leg) {
  if (wl_ShouldShutDown() || npc->hasTeleported || leg.isKicking() || leg.isTuckedIn || ForceKillWalk) return false;
  // Tested before the clock moves on, so the last update draws the foot exactly at the end of its
  // curve.
  step_.fullyDone = step_.time >= step_.duration;
  const float progress = step_.fullyDone ? 1 : step_.time / step_.duration;

  // The end of the curve is worked out again from the ground's present position; PlantFoot relies
  // on this last value.
  step_.curve.back() = WithZ(XY(step_.ground->PointToWorld(WithZ(step_.localTarget))), step_.curve.front().z);
  const Vec2 position = XY(Bezier::Cubic(step_.curve, Ease::OutQuad(progress)));

  const float lifted = toeLiftAngle * static_cast<float>(step_.heading);
  const float quarterLoop = loopTime * 0.25f;
  const float angle = progress < 0.25f ? LerpAngle(step_.footRotOnStart, lifted, 4 * progress)
                                       : LerpAngle(lifted, step_.footRotOnEnd, (progress - quarterLoop) / quarterLoop);
  if (step_.groundIsBody) {
    leg.footTransform->SetPosition2(position);
    leg.footTransform->SetAngle(angle);
  } else {
    leg.footRb->MovePosition(position);
    leg.footRb->SetAngle(angle);
  }
  step_.time += Time::step();
  return true;
}

// A foot whose step failed is let go to fall, but not one that was already in place, nor one that
// is kicking or tucked in, whose body type is in the hands of that other movement.
void LegSystem::wl_OnStepEnd(Leg& leg, bool isDone) {
  if (isDone) {
    PlantFoot(leg);
  } else {
    const bool standing = npc->currentMovementState == NPC::movementEnum::Walk && npc->isStandingUp;
    if (!step_.alreadyInPlace && standing && leg.isFree() && !leg.isTuckedIn) leg.footRb->SetType(BodyType::Dynamic);
    ForceKillWalk = false;
  }
  leg.isWalking = false;
  wl_currentState = wl_States::WAITING;
}

void LegSystem::PlantFoot(Leg& leg) {
  leg.isOnGround = true;
  // After a teleport the curve still ends at the old place, so the foot isn't put there.
  if (!hasTeleported) {
    leg.footTransform->SetPosition2(XY(step_.curve.back()));
    leg.footTransform->SetAngle(step_.footRotOnEnd);
    if (step_.groundIsBody) leg.StandOn(*step_.ground);
  }
  // The cube keeps slow steps quiet: at half of top speed the volume is about 0.37, against 0.275
  // at rest and 1 at full speed.
  const float volume = Lerp(0.275f, 1, Ease::InCubic(ShareOfTopSpeed(*npc, npc->bodyRb->velocity().x)));
  PlayStepSound(step_.foothold.point, step_.foothold.collider->material.get(), volume);
  leg.shouldBend = leg.shouldCycleWhenFalling = false;
  // A request made during the swing is spent here; the next leg is due anyway, as the step's time
  // has run out.
  isForcingNextStep = false;
  if (npc->currentMovementState != NPC::movementEnum::Walk) {
    Log::Warning("Something is wrong with the walk cycle, tell Vesk");
  }
}
