/*
 * Keeps a list of the players inside an area, adding them on entry and removing them on exit.
 */
#include "characters/NPCInTrigger.h"

#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

using namespace engine;

ENGINE_COMPONENT(NPCInTrigger);

void NPCInTrigger::OnTriggerEnter(Collider& other) {
  Ref<Bobo> player;
  if (LevelSpecific::S->IsBobo(&other, player)) NPCs.push_back(player);
}

void NPCInTrigger::OnTriggerExit(Collider& other) {
  // Matches by body collider, so an exit by a collider that belongs to no listed player changes
  // nothing.
  const auto leaving = std::ranges::find_if(NPCs, [&](Ref<NPC> npc) { return &*npc->bodyCollider == &other; });
  if (leaving != NPCs.end()) NPCs.erase(leaving);
}
