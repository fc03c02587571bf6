#pragma once

#include "engine/physics/RayHit.h"
#include "engine/scene/Layer.h"

class NPC;

/// What the characters that walk by themselves have in common. These write a character's inputs for one frame.
namespace Steering {

inline constexpr float arrivalMargin = 0.3f;
inline constexpr float secondsBetweenStallHops = 2;

/// Slows down on the way in, and sets `onTarget`.
void Towards(NPC& npc, float x, float maxAxis = 1);
/// Keeps a little behind `AITarget`.
void Follow(NPC& npc, float& nextStallHop);

struct HopRule {
  int side = 1;
  bool whenStalled = true;
  const engine::Collider* notWhenOnlyBelow = nullptr;  ///< No reason to hop when only the lower ray sees it.
};
/// Jumps when something is in the way, or when it has been stuck until `nextStallHop`.
void HopOverObstacles(NPC& npc, float& nextStallHop, HopRule rule);
engine::Collider* ObstacleAhead(const NPC& npc, int side, float length, bool tiltedDown = false);
/// The first hit that is no part of the character.
engine::RayHit CastFromBody(const NPC& npc, engine::Vec2 heading, float length, engine::LayerMask layers);

void Face(NPC& npc, const NPC& other);

bool ShouldFallAsleep(const NPC& npc);
/// Takes the body out of the world and hands the character to the sleepers' manager.
void FallAsleep(NPC& npc);
void WakeUp(NPC& npc, bool wasKinematic);

}  // namespace Steering
