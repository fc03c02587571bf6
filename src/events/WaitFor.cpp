/*
 * Builds conditions for sequences to wait on, each polling state that dialogues leave behind.
 */
#include "events/WaitFor.h"

#include "characters/NPC.h"
#include "core/LevelSpecific.h"

using namespace engine;

namespace Bobolulu::Event::WaitFor {

WaitUntil Dialogue(std::string name, int times) {
  return WaitUntil([name = std::move(name), times] { return LevelSpecific::S->GetDialOccurrenceCount(name) >= times; });
}

WaitUntil Dialogue(Ref<NPC> npc, bool reset) { return Dialogue(reset, {npc}); }

WaitUntil Dialogue(bool reset, std::vector<Ref<NPC>> npcs) {
  // The flags are cleared at the call, not when the wait begins.
  if (reset) {
    for (const Ref<NPC> npc : npcs) npc->hasAlreadyTalked = false;
  }
  // The condition owns its list; an empty list would never end the wait.
  return WaitUntil([npcs = std::move(npcs)] {
    return std::ranges::any_of(npcs, [](Ref<NPC> npc) { return npc->hasAlreadyTalked; });
  });
}

}  // namespace Bobolulu::Event::WaitFor
