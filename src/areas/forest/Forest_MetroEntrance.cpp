/*
 * Keeps the door's action and the boards in opposite states by story segment, once at start and
 * again at each new-segment event.
 */
#include "areas/forest/Forest_MetroEntrance.h"

#include "characters/interaction/ActionModule.h"
#include "engine/content/Type.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "world/doors/Door.h"

using namespace engine;

void Forest_MetroEntrance::Describe(Type<Forest_MetroEntrance>& type) {
  type.Required("entrance", &Forest_MetroEntrance::entrance).Required("boards", &Forest_MetroEntrance::boards);
}
ENGINE_COMPONENT(Forest_MetroEntrance);

void Forest_MetroEntrance::OnStart() {
  Follow(MainStory_Manager::S->CurrentSegment());
  // The card is given in this scene, at the club, and the way opens at once.
  MainStory_Manager::S->OnNewSegmentEvent.Add(this, &Forest_MetroEntrance::Follow);
}

// Works both ways: a segment below `Story::findBase` brings the boards back and disables the door,
// while the bound itself already counts as open.
void Forest_MetroEntrance::Follow(int storyIndex) {
  const bool open = storyIndex >= Story::findBase;
  boards->SetActive(!open);
  open ? entrance->actionModule->Enable() : entrance->actionModule->Disable();
}
