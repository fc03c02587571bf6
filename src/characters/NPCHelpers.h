#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NPC;

namespace NPCExtension {
float GetNPCHeight(const NPC& npc);
/// From the body's centre to its top.
float GetNPCRigidbodyHeight(const NPC& npc);
}  // namespace NPCExtension

/// Ties go to the earlier character. An empty list is logged and gives null.
namespace NPCHelpers {
/// The rightmost character when `whichEnd` is above 0, else the leftmost.
NPC* GetEndNPC(int whichEnd, const std::vector<engine::Ref<NPC>>& npcs);
NPC* GetClosestNPC(const engine::Transform& pos, const std::vector<engine::Ref<NPC>>& npcs);
}  // namespace NPCHelpers

namespace LookingHelpers {
void MakeThemAllLookIntensely(engine::Ref<NPC> target, const std::vector<engine::Ref<NPC>>& NPCs);
void MakeThemAllLookIntensely(engine::Ref<engine::Transform> target, const std::vector<engine::Ref<NPC>>& NPCs);
void StopLookingIntensely(const std::vector<engine::Ref<NPC>>& NPCs);
void StopLookingIntensely(engine::Ref<NPC> target, const std::vector<engine::Ref<NPC>>& NPCs);
}  // namespace LookingHelpers
