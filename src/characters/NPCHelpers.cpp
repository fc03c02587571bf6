/*
 * Picks one character out of a list by position, measures a body's height, and passes look orders
 * on to whole groups. Both choices go through Least, which differs only in the measure it is
 * given, and the group functions call the matching NPC method on each entry in list order.
 */
#include "characters/NPCHelpers.h"

#include "characters/NPC.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// Returns the character whose position gives the smallest measure. Entries must be non-null and
// have a bodyTransform, as neither is checked.
template <class Measure>
NPC* Least(const std::vector<Ref<NPC>>& npcs, Measure measure) {
  if (npcs.empty()) {
    Log::Error("There is no character to choose from.");
    return nullptr;
  }
  return &**std::ranges::min_element(npcs, {}, [&](Ref<NPC> npc) { return measure(npc->bodyTransform->position2()); });
}

}  // namespace

float NPCExtension::GetNPCHeight(const NPC& npc) { return npc.bodyCollider->bounds().height(); }

float NPCExtension::GetNPCRigidbodyHeight(const NPC& npc) { return GetNPCHeight(npc) * 0.5f; }

NPC* NPCHelpers::GetEndNPC(int whichEnd, const std::vector<Ref<NPC>>& npcs) {
  // Negating x turns the search for the smallest into one for the largest: with characters at 2
  // and 5, the measures -2 and -5 pick the one at 5.
  return Least(npcs, [whichEnd](Vec2 position) { return whichEnd > 0 ? -position.x : position.x; });
}

NPC* NPCHelpers::GetClosestNPC(const Transform& pos, const std::vector<Ref<NPC>>& npcs) {
  return Least(npcs, [&pos](Vec2 position) { return SqrLength(position - pos.position2()); });
}

void LookingHelpers::MakeThemAllLookIntensely(Ref<NPC> target, const std::vector<Ref<NPC>>& NPCs) {
  for (const Ref<NPC> npc : NPCs) npc->LookIntenselyAt(target);
}

void LookingHelpers::MakeThemAllLookIntensely(Ref<Transform> target, const std::vector<Ref<NPC>>& NPCs) {
  for (const Ref<NPC> npc : NPCs) npc->LookIntenselyAt(target);
}

void LookingHelpers::StopLookingIntensely(const std::vector<Ref<NPC>>& NPCs) {
  for (const Ref<NPC> npc : NPCs) npc->LookStopIntense();
}

void LookingHelpers::StopLookingIntensely(Ref<NPC> target, const std::vector<Ref<NPC>>& NPCs) {
  for (const Ref<NPC> npc : NPCs) npc->LookStopIntense(target);
}
