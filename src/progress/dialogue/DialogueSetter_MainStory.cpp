/*
 * Chooses what a talker says by how far the story has come. It applies the current story index at
 * the start and then subscribes Set() to the story manager's segment event. Without a `dm` it does
 * neither.
 */
#include "progress/dialogue/DialogueSetter_MainStory.h"

#include "engine/content/Type.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/StoryCodec.h"

using namespace engine;

void MainStory_Dialogue::Describe(Type<MainStory_Dialogue>& type) {
  type.Field("when", &MainStory_Dialogue::when).Required("dialSeg", &MainStory_Dialogue::dialSeg);
}

void DialogueSetter_MainStory::Describe(Type<DialogueSetter_MainStory>& type) {
  type.Field("dm", &DialogueSetter_MainStory::dm).Field("dialogues", &DialogueSetter_MainStory::dialogues);
}
ENGINE_COMPONENT(DialogueSetter_MainStory);

void DialogueSetter_MainStory::Validate(Problems& problems) const {
  for (const MainStory_Dialogue& entry : dialogues) entry.dialSeg.Validate(object(), problems);
  if (!std::ranges::is_sorted(dialogues, {}, &MainStory_Dialogue::when)) {
    problems.Add("dialogues must be in ascending order of 'when'");
  }
}

void DialogueSetter_MainStory::OnStart() {
  if (!dm) return;
  Set(MainStory_Manager::S->CurrentSegment());
  MainStory_Manager::S->OnNewSegmentEvent.Add(this, &DialogueSetter_MainStory::Set);
}

void DialogueSetter_MainStory::Set(int segmentIndex) {
  if (dialogues.empty()) return;
  int chosen = 0;
  // The last entry whose `when` has been reached wins, and the loop stops at the first later one,
  // which is why the order must ascend. With `when` values of 0, 3 and 7, index 5 chooses entry 1.
  // An index before the first `when` still gets entry 0.
  for (int i = 0; i < std::ssize(dialogues) && segmentIndex >= dialogues[i].when; ++i) chosen = i;
  // While the entry stays the same, so do the lines that a story event gave in between.
  if (dialogues.size() > 1 && chosen == LastSelected) return;
  dm->SetDialogues({dialogues[chosen].dialSeg});
  LastSelected = chosen;
}
