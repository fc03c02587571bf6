/*
 * Hides its scenery once the story index reaches the chosen step, and never shows it again itself.
 */
#include "progress/story/ShownUntilStory.h"

#include "engine/content/Type.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/StoryCodec.h"

using namespace engine;
using Self = ShownUntilStory;

void Self::Describe(Type<Self>& type) { type.Required("scenery", &Self::scenery).Field("until", &Self::until); }
ENGINE_COMPONENT(ShownUntilStory);

void Self::OnStart() {
  // The event tells only of later steps, so the present one is applied by hand.
  Follow(MainStory_Manager::S->CurrentSegment());
  MainStory_Manager::S->OnNewSegmentEvent.Add(this, &Self::Follow);
}

void Self::Follow(int storyIndex) {
  if (storyIndex >= until) scenery->SetActive(false);
}
