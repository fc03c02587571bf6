/*
 * Chooses where a villager goes and what it does on the way. Each start method installs an update
 * method, along with a routine that can start the same behaviour again after an interruption. The
 * update then writes the axis and buttons that the movement code reads, often through Steering,
 * and may kick. targetPos, AITarget and the stall clock are shared between behaviours, so starting
 * one can overwrite what another was using.
 */
#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "npcs/Steering.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/Layers.h"
#include "services/util/WorldBounds.h"

using namespace engine;

namespace {

float NextWhim() { return Time::now() + Random().Range(0.5f, 7.f); }

}  // namespace

void Villager::StartBehaviour(behaviourEnum state, void (Villager::*update)(), Routine restart) {
  behaviourState = state;
  BehaviorUpdate = [this, update] { (this->*update)(); };
  LastBehaviorAction = std::move(restart);
}

void Villager::StartLastingBehaviour(behaviourEnum state, void (Villager::*update)(), Routine restart) {
  StartBehaviour(state, update, std::move(restart));
  // Waking restores the saved pack, so an order given during sleep has to go into it, or the old
  // behaviour would return.
  if (isSleeping) statePackBeforeSleep.LastBehaviorAction = LastBehaviorAction;
}

// Steering.

void Villager::HopOverObstacles(bool whenStalled) {
  Steering::HopOverObstacles(*this, stickToPos_NextRefresh, {velocityDirection, whenStalled});
}

bool Villager::AI_CheckForJump(const Collider* noNeedToAvoid) const {
  const Collider* obstacle = Steering::ObstacleAhead(*this, velocityDirection, bodyRenderer->bounds().width());
  return obstacle && obstacle != noNeedToAvoid;
}

void Villager::KickWhatIsAtFoot() {
  if (legSystem->isKicking() || !canKick) return;
  const Rect bounds = bodyBounds();
  const float side = static_cast<float>(lastAxisHorizontal);
  const Vec2 from(bounds.center().x + bounds.extents().x * side, bounds.min.y);
  const RayHit hit = Physics::Raycast(from, XY(bodyTransform->right()) * side, 1, Layers::Bitwise::Kickable);
  const Body* body = hit ? hit.collider->body() : nullptr;
  // The null test matters: Kick without a module would start its own search in a wider circle.
  if (KickModule* module = body ? body->object().GetInChildren<KickModule>() : nullptr) Kick(module);
}

// Standing and walking.

void Villager::BehaviorStart_StickTo(direction forceDirection) { WalkTo(bodyRb->position(), forceDirection); }

void Villager::WalkTo(Vec2 position, direction forceDirection) {
  onTarget = false;
  targetPos = position;
  forceOrientation = forceDirection;
  // From a standing start the villager is as slow as a stuck one, so stalls don't count for the
  // first two seconds.
  stickToPos_NextRefresh = Time::now() + Steering::secondsBetweenStallHops;
  // The restart reads targetPos when it runs, so it heads for the latest target, but with the
  // orientation given now.
  StartLastingBehaviour(behaviourEnum::StickToPos, &Villager::StickToPosUpdate,
                        [this, forceDirection] { WalkTo(targetPos, forceDirection); });
}

// Keeps running after arrival, so a villager that is pushed off its spot walks back.
void Villager::StickToPosUpdate() {
  Steering::Towards(*this, targetPos.x);
  HopOverObstacles();
  KickWhatIsAtFoot();
}

void Villager::MultiWalkTo(const std::vector<Ref<Transform>>& nodes) {
  if (nodes.empty()) return Log::Warning("{} was given no nodes to walk to", DebugName());
  // Sets the target, stall clock and orientation for the route as well. With more than one node,
  // the route then replaces the behaviour that this call installed.
  WalkTo(nodes.front()->position2());
  if (nodes.size() == 1) return;
  multiPoints = nodes;
  StartLastingBehaviour(behaviourEnum::WalkTo, &Villager::MultiPathUpdate, [this, nodes] { MultiWalkTo(nodes); });
}

void Villager::MultiPathUpdate() {
  Steering::Towards(*this, targetPos.x);
  HopOverObstacles();
  if (onTarget && !multiPoints.empty()) {
    onTarget = false;
    // Towards compares only x, and a node more than 6 below isn't reached by standing above it.
    // From a height of 10, a node at 3 stays the target, while one at 5 is ticked off.
    if (targetPos.y - bodyRb->position().y < -6) return;
    multiPoints.erase(multiPoints.begin());
    onTarget = multiPoints.empty();
    if (!onTarget) {
      targetPos = multiPoints.front()->position2();
      // From the second node on, a restart walks to the current node and doesn't begin the route
      // again.
      LastBehaviorAction = [this] { WalkTo(targetPos); };
    }
  }
  KickWhatIsAtFoot();
}

void Villager::PanicWalk(Vec2 around) {
  targetPos = around;
  forceOrientation = direction::none;
  StartBehaviour(behaviourEnum::Custom, &Villager::PanicWalkUpdate, [this, around] { PanicWalk(around); });
}

void Villager::PanicWalkUpdate() {
  // The target itself swings: with topWalkSpeed 6 it moves 6 units to either side, once there and
  // back in about 2.1 seconds.
  Steering::Towards(*this, targetPos.x + topWalkSpeed * std::sin(Time::now() * topWalkSpeed * 0.5f));
  HopOverObstacles(isWalking);
  KickWhatIsAtFoot();
}

void Villager::RandomUpdate() {
  if (Time::now() <= nextWanderRefresh) return;
  nextWanderRefresh = NextWhim();
  const int draw = Random().Range(0, 20);
  if (draw == 1 && !isKicking()) buttonAction = true;
  if (draw == 0 && currentMovementState == movementEnum::Walk) buttonJump = true;
}

// Wandering.

void Villager::BehaviorStart_Wander() {
  originTemp = bodyRb->position();
  forceOrientation = direction::none;
  nextWanderRefresh = NextWhim();
  RandomKickTimer.Start(true);
  StartLastingBehaviour(behaviourEnum::Wander, &Villager::WanderUpdate, [this] { BehaviorStart_Wander(); });
}

bool Villager::WaitsForPlayerToTalk() {
  const Ref<Bobo> player = LevelSpecific::S->Bobo;
  const bool addressed = player && dialogueModule && dialogueModule->actionModule &&
                         player->actionDetector->DialogueTarget == dialogueModule->actionModule;
  if (addressed) Steering::Face(*this, *player);
  return addressed;
}

void Villager::WanderUpdate() {
  if (WaitsForPlayerToTalk()) return;
  forceOrientation = direction::none;
  if (Time::now() > nextWanderRefresh) {
    nextWanderRefresh = NextWhim();
    // Half the body's width is kept free at both ends: in a rectangle from 0 to 20, a half width
    // of 1 gives targets from 1 to 19.
    const float margin = bodyBounds().extents().x;
    if (wanderRect) {
      targetPos = {Random().Range(wanderRect->bounds.min.x + margin, wanderRect->bounds.max.x - margin), originTemp.y};
    }
  }
  bool kicked = false;
  if (RandomKickTimer.IsDone()) {
    kicked = CheckForKick();
    RandomKickTimer.Start(true);
  }

  const float offset = targetPos.x - bodyRb->position().x;
  if (std::abs(offset) <= Steering::arrivalMargin) return;
  axisHorizontal = Clamp(offset / 1.5f, -1, 1);
  if (kicked || std::abs(axisHorizontal) <= 0.3f || currentMovementState == movementEnum::Jump) return;
  const Collider* obstacle = Steering::ObstacleAhead(*this, velocityDirection, bodyBounds().width());
  // What it likes to kick is no reason to hop, so that it stays in front for CheckForKick to find.
  if (obstacle && !IsAWhatToKick(*obstacle)) buttonJump = true;
}

bool Villager::CheckForKick() {
  if (currentMovementState != movementEnum::Walk || WhatToKick.empty() || legSystem->isKicking()) return false;
  const Collider* seen = GetRandomKickRayResult();
  if (!seen) return false;
  const Ref<Body> body = seen->body();
  // A body seen twice in a row has already failed the search below, as a kicked one is forgotten
  // at the end. It is skipped until something else is seen. A collider without a body also clears
  // the memory.
  if (std::exchange(RandomKickPreviousRb, body) == body || !body) return false;
  const auto module = std::ranges::find_if(WhatToKick, [&](Ref<KickModule> m) { return m && m->rb == body; });
  if (module == WhatToKick.end()) return false;
  Kick(module->get());
  RandomKickPreviousRb = nullptr;
  return true;
}

Collider* Villager::GetRandomKickRayResult() const {
  const Rect bounds = bodyBounds();
  const Vec2 corner(lastAxisHorizontal == 1 ? bounds.max.x : bounds.min.x, bounds.min.y);
  RayHit hit;
  CastPastSelf(corner, right2 * static_cast<float>(lastAxisHorizontal), 3, kickLayer, hit);
  return hit.collider.get();
}

bool Villager::IsAWhatToKick(const Collider& collider) const {
  const Body* body = collider.body();
  return body && std::ranges::any_of(WhatToKick, [&](Ref<KickModule> m) { return m && m->rb.get() == body; });
}

// Going after somebody.

void Villager::BehaviorStart_Pursue(NPC* target, float time, Routine ActionBeforePursuit) {
  // A pursuit that is resumed, as after a dialogue, still returns to what came before it.
  if (!isAngry) {
    stateBeforePursue = GetStatePack();
    wasAbleToTalkBeforePursue = canTalk();
  }
  PursuitTimer = time;
  AITarget = target;
  isAngry = true;
  forceOrientation = direction::none;
  Act(expressionEnum::mad, 0, false);
  StartLastingBehaviour(behaviourEnum::Pursuit, &Villager::PursuitUpdate, [=, this, target = AITarget] {
    BehaviorStart_Pursue(target.get(), time, ActionBeforePursuit);
  });
}

void Villager::PursuitUpdate() {
  if (GameManager::dialogueIsPlaying) return;
  if (PursuitTimer <= 0) return EndPursuit();
  PursuitTimer -= Time::delta();
  Steering::Face(*this, *AITarget);
  const Vec2 offset = AITarget->bodyRb->position() - bodyRb->position();
  const float berth = AITarget->bodyBounds().extents().x + 0.2f + bodyBounds().extents().x;
  // Stops beside the target: 3 units away with a berth of 2.2 gives 0.8, while 1 unit away gives
  // -1.2, cut to -1, and backs off. Almost straight above or below, the sign could flip back and
  // forth, so nothing is written.
  if (std::abs(offset.x) > 0.1f) axisHorizontal = Clamp(offset.x - Sign(offset.x) * berth, -1, 1);
  if (!legSystem->isKicking() && glm::length(offset) < 5) Kick(AITarget->kickModule.get());

  const Vec3 jitter{Random().Range(-0.1f, 0.1f), Random().Range(-0.1f, 0.1f), 0};
  // Only the mesh trembles; the body stays where physics has it. EndPursuit sets the mesh back to
  // 0.
  meshTransform->SetLocalPosition(Lerp(meshTransform->localPosition(), jitter, 25 * Time::step()));
}

void Villager::EndPursuit() {
  SetCanTalk(wasAbleToTalkBeforePursue);
  // Left true, it would make the next pursuit skip its snapshot and return to this one's.
  isAngry = false;
  meshTransform->SetLocalPosition(Vec3(0));
  SetStatePack(stateBeforePursue);
}

void Villager::BehaviorStart_Follow(NPC* target) {
  onTarget = false;
  AITarget = target;
  stickToPos_NextRefresh = Time::now() + Steering::secondsBetweenStallHops;
  StartLastingBehaviour(behaviourEnum::Follow, &Villager::FollowUpdate,
                        [this, target = AITarget] { BehaviorStart_Follow(target.get()); });
}

void Villager::FollowUpdate() { Steering::Follow(*this, stickToPos_NextRefresh); }
