/*
 * Hides one list of objects and shows another when it is started, provided the story has gone past
 * its warehouse segment.
 */
#include "events/lake/Event_Lake_AfterEnd.h"

#include "engine/content/Type.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"

using namespace engine;
using Self = Event_Lake_AfterEnd;

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>().Field("GOToDeactivate", &Self::GOToDeactivate).Field("GOToActivate", &Self::GOToActivate);
}
ENGINE_COMPONENT(Event_Lake_AfterEnd);

Sequence Self::EventsCoroutine() {
  // At the warehouse segment itself, as before it, both lists are left untouched.
  if (MainStory_Manager::S->CurrentSegment() <= Story::warehouse) co_return;
  // Off first: an object in both lists ends up shown.
  for (const Ref<Object> object : GOToDeactivate) object->SetActive(false);
  for (const Ref<Object> object : GOToActivate) object->SetActive(true);
}
