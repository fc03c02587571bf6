// Behaviours that write the body's inputs in place of its player, for dialogues, doors and the story.

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/KickModule.h"
#include "core/CommonRessources.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/Layers.h"
#include "services/util/WorldBounds.h"

using namespace engine;

namespace {
constexpr float arrivalDistance = 0.3f;
constexpr float slowDownDistance = 1.5f;
// Seconds in which standing still does not yet count as being stuck.
constexpr float timeToGetStuck = 2;
}  // namespace

// Wakes him because PlayerInputUpdate, which does the dozing check, stops running once
// BehaviorUpdate is replaced.
void Bobo::StartBehaviour(behaviourEnum state, void (Bobo::*update)()) {
  behaviourState = state;
  BehaviorUpdate = [this, update] { (this->*update)(); };
  VisualSleep_WakeUp();
}

// Standing still is walking to where he already is, so he comes back when pushed more than
// arrivalDistance away.
void Bobo::BehaviorStart_StickTo(direction forceDirection) {
  WalkTo(bodyRb->position(), forceDirection);
  if (actionDetector) actionDetector->Refresh(false);
}

void Bobo::WalkTo(Vec2 position, direction forceDirection) {
  onTarget = false;
  targetPos = position;
  forceOrientation = forceDirection;
  StartBehaviour(behaviourEnum::StickToPos, &Bobo::StickToPosUpdate);
  // Reads targetPos when it is replayed, so it heads for the target of that moment and not for the
  // position passed in now.
  LastBehaviorAction = [this, forceDirection] { WalkTo(targetPos, forceDirection); };
}

// An empty path leaves the current behaviour running. A single point becomes a plain WalkTo, with
// the StickToPos state.
void Bobo::MultiWalkTo(std::vector<Ref<Transform>> nodes) {
  if (nodes.empty()) return Log::Error("{} was given a path with no points.", object().name());
  if (nodes.size() == 1) return WalkTo(nodes.front());
  multiPoints = nodes;
  onTarget = false;
  targetPos = nodes.front()->position2();
  forceOrientation = direction::none;
  // He begins at rest, so without this grace he would count as stuck and jump at once.
  stickToPos_NextRefresh = Time::now() + timeToGetStuck;
  StartBehaviour(behaviourEnum::WalkTo, &Bobo::MultiPathUpdate);
  // Keeps its own copy of the path, because AdvancePath erases points from multiPoints.
  LastBehaviorAction = [this, nodes] { MultiWalkTo(nodes); };
}

void Bobo::BehaviorStart_Wander() {
  originTemp = bodyRb->position();
  forceOrientation = direction::none;
  // A zero duration has run out by the first WanderUpdate, which then picks a target without a
  // wait.
  wanderTimer.duration = 0;
  wanderTimer.Start(true);
  StartBehaviour(behaviourEnum::Wander, &Bobo::WanderUpdate);
  LastBehaviorAction = [this] { BehaviorStart_Wander(); };
}

void Bobo::BehaviorStart_Follow(NPC* target) {
  onTarget = false;
  AITarget = target;
  StartBehaviour(behaviourEnum::Follow, &Bobo::FollowUpdate);
  LastBehaviorAction = [this, leader = AITarget] { BehaviorStart_Follow(leader.get()); };
}

void Bobo::BehaviorStart_Pursue(NPC* target, float, Routine) {
  // PursuitUpdate takes the limits of its goal from this area, so without one the current
  // behaviour stays.
  if (!wanderRect) return Log::Error("{} has no area to pursue in.", object().name());
  AITarget = target;
  StartBehaviour(behaviourEnum::Pursuit, &Bobo::PursuitUpdate);
}

/// False once there.
bool Bobo::HeadForTarget() {
  // Only the horizontal distance counts. Beyond 1.5 units the push is full, and nearer it fades:
  // 0.75 away gives 0.5. On arrival axisHorizontal is not written.
  const float distance = targetPos.x - bodyRb->position().x;
  if (std::abs(distance) <= arrivalDistance) return false;
  axisHorizontal = Clamp(distance / slowDownDistance, -1, 1);
  return true;
}

// Null when the way is free. Multiplying by -1 flips the ray's height as well as its side: a ray
// tilted down to the right, such as (0.87, -0.5), becomes (-0.87, 0.5), which points up. That is
// why ObstacleAheadAndBelow picks an angle for each side.
Collider* Bobo::ObstacleAhead(float tilt, float length) const {
  return SolidFromBody(Rotated(right2, tilt) * static_cast<float>(velocityDirection), length,
                       GameManager::Common->AvoidanceLayer);
}

Collider* Bobo::ObstacleAheadAndBelow(float length) const {
  return ObstacleAhead(velocityDirection == 1 ? rayAvoidanceAngleRight : rayAvoidanceAngleLeft, length);
}

void Bobo::StickToPosUpdate() {
  onTarget = !HeadForTarget();
  const float effort = std::abs(axisHorizontal);
  // A push of 0.5 is reached 0.75 units from the target, so he does not jump over things on the
  // last stretch.
  if (effort <= 0.5f || goingThroughDoor || currentMovementState == movementEnum::Jump) return;
  // The ray shortens with the push, so a slower approach looks less far ahead.
  if (ObstacleAheadAndBelow(bodyRenderer->bounds().width() * effort)) buttonJump = true;
}

void Bobo::MultiPathUpdate() {
  if (HeadForTarget()) {
    onTarget = false;
    // A point more than 6 units below does not count as reached, even when he is right above it.
    // With the point at 3 and the body at 10 he keeps waiting, and moves on once he is down to 9.
    if (std::abs(axisHorizontal) > 0.5f && currentMovementState == movementEnum::Walk) JumpOverPathObstacle();
  } else if (targetPos.y >= bodyRb->position().y - 6) {
    AdvancePath();
  }
  if (canKick && !legSystem->isKicking()) KickOnTheWay();
}

void Bobo::JumpOverPathObstacle() {
  // Catches what the two rays miss: he is trying to walk, barely moves, and has had timeToGetStuck
  // seconds since the start or the last jump.
  const bool stuck = std::abs(bodyRb->velocity().x) < 0.1f && Time::now() > stickToPos_NextRefresh;
  const float length = bodyRenderer->bounds().width();
  if (!stuck && !ObstacleAhead(0, length) && !ObstacleAheadAndBelow(length)) return;
  buttonJump = true;
  stickToPos_NextRefresh = Time::now() + timeToGetStuck;
}

void Bobo::AdvancePath() {
  // The front point is the one just reached; the next becomes the target, or the path is done.
  if (!multiPoints.empty()) multiPoints.erase(multiPoints.begin());
  if (multiPoints.empty()) {
    onTarget = true;
    return;
  }
  targetPos = multiPoints.front()->position2();
  // From here on a replay walks to the current target and no longer starts the path from its first
  // point.
  LastBehaviorAction = [this] { WalkTo(targetPos); };
}

// Looks one unit ahead from the lower front corner of the body, and only at the Kickable layer. A
// collider without a body, or a body without a KickModule, is passed by.
void Bobo::KickOnTheWay() {
  const Rect bounds = bodyBounds();
  const auto facing = static_cast<float>(lastAxisHorizontal);
  const Vec2 origin{bounds.center().x + bounds.extents().x * facing, bounds.min.y};
  const RayHit hit = Physics::Raycast(origin, XY(bodyTransform->right()) * facing, 1, Layers::Bitwise::Kickable);
  const Body* obstacle = hit ? hit.collider->body() : nullptr;
  if (KickModule* kickable = obstacle ? obstacle->object().GetInChildren<KickModule>() : nullptr) Kick(kickable);
}

/// True when it had run out.
bool Bobo::RestartWanderTimer() {
  if (!wanderTimer.IsDone()) return false;
  wanderTimer.duration = Random().Range(0.5f, 7.f);
  wanderTimer.Start(true);
  return true;
}

void Bobo::WanderUpdate() {
  const float width = bodyBounds().width();
  if (RestartWanderTimer() && wanderRect) {
    const Rect area = wanderRect->bounds;
    // Half a body's width is kept free at both ends: an area from 0 to 10 and a width of 2 give
    // targets from 1 to 9.
    targetPos = {Random().Range(area.min.x + width * 0.5f, area.max.x - width * 0.5f), originTemp.y};
  }
  // HeadForTarget has to come first in this test, because it writes the axis that the next part
  // reads.
  if (!HeadForTarget() || std::abs(axisHorizontal) <= 0.3f || currentMovementState == movementEnum::Jump) return;
  if (ObstacleAhead(0, width)) buttonJump = true;
}

/// Turns to `AITarget`, and gives the x at which the body's edge is `gap` from the target's centre.
float Bobo::FaceTargetFrom(float gap) {
  const float targetX = AITarget->bodyTransform->position().x;
  forceOrientation = SideOf(targetX - bodyRb->position().x);
  return targetX - static_cast<float>(ToSign(forceOrientation)) * (gap + bodyBounds().extents().x);
}

void Bobo::FollowUpdate() {
  if (!AITarget) return;
  const float x = bodyRb->position().x;
  const float targetWidth = AITarget->bodyBounds().width();
  const float goal = FaceTargetFrom(targetWidth + 1);
  // Measured between centres. When both are 2 wide he stops within 4 units, which is also where
  // the goal lies.
  onTarget = std::abs(AITarget->bodyTransform->position().x - x) <= targetWidth + bodyBounds().width();
  if (onTarget) return;

  // The push fades over 6 units: 2 short of the goal it is about 0.33, just enough for the
  // obstacle check below.
  axisHorizontal = Clamp((goal - x) / 6, -1, 1);
  if (std::abs(axisHorizontal) <= 0.3f || currentMovementState == movementEnum::Jump) return;
  const Collider* obstacle = ObstacleAheadAndBelow(bodyRenderer->bounds().width());
  // The one he follows may be what the ray hits, and must not make him jump.
  if (obstacle && obstacle != AITarget->bodyCollider.get()) buttonJump = true;
}

void Bobo::PursuitUpdate() {
  if (!AITarget || !wanderRect) return;
  const float x = bodyRb->position().x;
  const Rect area = wanderRect->bounds;
  const float beside = FaceTargetFrom(AITarget->bodyBounds().extents().x + 0.2f);
  const float goal = Clamp(beside, area.center().x - area.width(), area.center().x);
  // Almost level with the target, the side he faces could flip from one update to the next, so the
  // axis is left alone.
  if (std::abs(AITarget->bodyTransform->position().x - x) > 0.1f) axisHorizontal = Clamp(goal - x, -1, 1);
}

void Bobo::RandomUpdate() {
  if (!RestartWanderTimer()) return;
  // Draws other than 0 and 1 do nothing, and 0 jumps only while walking.
  const int whim = Random().Range(0, 20);
  if (whim == 1) Kick();
  if (whim == 0 && currentMovementState == movementEnum::Walk) Jump(jumpPower);
}
