/*
 * Turns a goal into one frame of input for a character that walks by itself, and takes its body
 * out of the world or puts it back for sleep. Towards and Follow write axisHorizontal, and
 * HopOverObstacles reads that axis, so it has to run after them. Nothing is remembered here: the
 * caller owns nextStallHop and passes it in again each time.
 */
#include "npcs/Steering.h"

#include "characters/NPC.h"
#include "characters/camera/BoboCamera.h"
#include "core/CommonRessources.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "npcs/SleepersManager.h"

using namespace engine;

void Steering::Towards(NPC& npc, float x, float maxAxis) {
  const float offset = x - npc.bodyRb->position().x;
  npc.onTarget = std::abs(offset) <= arrivalMargin;
  // The push fades with distance: 3 units away gives 2, cut to maxAxis, while 0.6 gives 0.4.
  // Within the margin the axis is left as it was.
  if (!npc.onTarget) npc.axisHorizontal = Clamp(offset / 1.5f, -maxAxis, maxAxis);
}

void Steering::Follow(NPC& npc, float& nextStallHop) {
  const NPC& leader = *npc.AITarget;
  Face(npc, leader);
  const Vec2 ahead = leader.bodyRb->position();
  const float x = npc.bodyRb->position().x;
  const float leaderWidth = leader.bodyBounds().width();
  // Aims at a spot on the near side of the leader. With the leader at 10 and 2 wide, and a
  // follower at 0 with a half width of 1, that is 10 - (2 + 1 + 1) = 6.
  npc.targetPos = {ahead.x - Sign(ahead.x - x) * (leaderWidth + 1 + npc.bodyBounds().extents().x), ahead.y};

  const float distance = std::abs(ahead.x - x);
  if (distance > 50) return;
  npc.onTarget = distance <= npc.bodyBounds().width() + leaderWidth;
  if (npc.onTarget) return;
  npc.axisHorizontal = Clamp((npc.targetPos.x - x) * 0.5f, -1, 1);
  HopOverObstacles(npc, nextStallHop, {.side = npc.velocityDirection, .notWhenOnlyBelow = leader.bodyCollider.get()});
}

void Steering::HopOverObstacles(NPC& npc, float& nextStallHop, HopRule rule) {
  if (std::abs(npc.axisHorizontal) <= 0.5f || npc.currentMovementState != NPC::movementEnum::Walk) return;
  // The stall clock holds back only this reason. A seen obstacle makes the character hop at once,
  // and either kind of hop restarts the clock.
  const bool stalled = rule.whenStalled && std::abs(npc.bodyRb->velocity().x) < 0.1f && Time::now() > nextStallHop;
  const float reach = npc.bodyRenderer->bounds().width();
  if (!stalled && !ObstacleAhead(npc, rule.side, reach)) {
    const Collider* below = ObstacleAhead(npc, rule.side, reach, true);
    if (!below || below == rule.notWhenOnlyBelow) return;
  }
  npc.buttonJump = true;
  nextStallHop = Time::now() + secondsBetweenStallHops;
}

Collider* Steering::ObstacleAhead(const NPC& npc, int side, float length, bool tiltedDown) {
  // Multiplying by -1 turns the ray half a turn, so a tilt that dips to the right would rise to
  // the left. Each side therefore has an angle of its own.
  const float tilt = side == 1 ? NPC::rayAvoidanceAngleRight : NPC::rayAvoidanceAngleLeft;
  const Vec2 heading = Rotated(right2, tiltedDown ? tilt : 0) * static_cast<float>(side);
  // A trigger, such as the ear of a worm in its hole, bars nobody's way: hopping over it looks like a stumble.
  for (const RayHit& hit :
       Physics::RaycastAll(npc.bodyCollider->bounds().center(), heading, length, GameManager::Common->AvoidanceLayer))
    if (!hit.collider->isTrigger() && !hit.collider->transform().IsUnder(npc.transform())) return hit.collider.get();
  return nullptr;
}

RayHit Steering::CastFromBody(const NPC& npc, Vec2 heading, float length, LayerMask layers) {
  for (const RayHit& hit : Physics::RaycastAll(npc.bodyCollider->bounds().center(), heading, length, layers)) {
    if (!hit.collider->transform().IsUnder(npc.transform())) return hit;
  }
  return {};
}

void Steering::Face(NPC& npc, const NPC& other) {
  npc.forceOrientation = SideOf(other.bodyRb->position().x - npc.bodyRb->position().x);
}

bool Steering::ShouldFallAsleep(const NPC& npc) {
  if (npc.isSleeping || !npc.canSleep || npc.bodyRenderer->isVisible()) return false;
  return glm::distance(npc.bodyRb->position(), LevelSpecific::S->BoboCam->camRig->position2()) > 30;
}

// Overwrites the movement state, behaviour state and body type without saving them, so a caller
// that wants them back has to copy them first.
void Steering::FallAsleep(NPC& npc) {
  npc.StopAllSequences();
  npc.isSleeping = true;
  npc.currentMovementState = NPC::movementEnum::Sleep;
  npc.behaviourState = NPC::behaviourEnum::Sleep;
  npc.isWalking = npc.isDabbing = false;
  npc.FX_KillShake();
  npc.bodyRb->SetType(BodyType::Kinematic);
  npc.bodyRb->SetSimulated(false);
  npc.bodyRb->Sleep();
  npc.bodyCollider->SetEnabled(false);
  npc.meshTransform->SetLocalScale(Vec3(1));
  npc.SetEnabled(false);
  SleepersManager::S().RegisterSleeper(&npc);
}

void Steering::WakeUp(NPC& npc, bool wasKinematic) {
  npc.SetEnabled(true);
  npc.bodyCollider->SetEnabled(true);
  npc.bodyRb->SetSimulated(true);
  if (!wasKinematic) npc.bodyRb->SetType(BodyType::Dynamic);
  npc.meshTransform->SetLocalScale(Vec3(1));
  npc.isSleeping = false;
}
