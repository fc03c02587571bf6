/*
 * Runs an event's sequence and records its progress in a state that others can read or wait on.
 * The event's own coroutine is wrapped in one that sets the state before and after it.
 */
#include "events/EventScript.h"

#include "characters/NPC.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"

using namespace engine;

namespace Bobolulu::Event {

void EventScript::Describe(Type<EventScript>& type) {
  type.Order(Tier::Story)
      .Field("StartsWithScene", &EventScript::StartsWithScene)
      .Field("CanRestart", &EventScript::CanRestart)
      .Action("StartEvent", &EventScript::StartEvent);
}

void EventScript::OnStart() {
  if (StartsWithScene) StartEvent();
}

void EventScript::StartEvent() {
  // An event in progress passes neither test, so a second start can't run two sequences at once.
  if (State == EventState::NONE || (IsDone() && CanRestart)) StartSequence(_EventsCoroutine());
}

Sequence EventScript::_EventsCoroutine() {
  State = EventState::IN_PROGRESS;
  co_await EventsCoroutine();
  // Set only once the awaited sequence has finished, which is what releases `WaitUntilDone`.
  State = EventState::COMPLETED;
}

WaitUntil EventScript::WaitUntilDone() {
  return WaitUntil([self = Ref(this)] { return self->IsDone(); });
}

Ref<NPC> EventScript::GetClosestToNPC(const NPC& npc, const std::vector<Ref<NPC>>& npcs) {
  const Vec2 from = npc.bodyRb->position();
  const auto closest =
      std::ranges::min_element(npcs, {}, [&](Ref<NPC> other) { return SqrLength(other->bodyRb->position() - from); });
  // An empty list gives the end iterator, which must not be dereferenced.
  return closest == npcs.end() ? nullptr : *closest;
}

}  // namespace Bobolulu::Event
