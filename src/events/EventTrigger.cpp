/*
 * Tells whether a character's physics body, or each one of a group, stands in the box around the
 * trigger.
 */
#include "events/EventTrigger.h"

#include "characters/NPC.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"

using namespace engine;

namespace Bobolulu::Event {

void EventTrigger::Describe(Type<EventTrigger>& type) { type.Required("size", &EventTrigger::size).Shorthand("size"); }
ENGINE_COMPONENT(EventTrigger);

bool EventTrigger::IsInside(Ref<NPC> npc) const { return IsInside(&npc->bodyRb->transform()); }

// An empty group counts as inside, since no member fails the test.
bool EventTrigger::IsInside(const Group& npcs) const {
  return std::ranges::all_of(npcs, [this](Ref<NPC> npc) { return IsInside(npc); });
}

}  // namespace Bobolulu::Event
