#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/Story.h"

class dialogueModule;

struct MainStory_Dialogue {
  static void Describe(engine::Type<MainStory_Dialogue>& type);

  Story::Index when = Story::wake;  ///< The story index from which it is said, by its name in the code.
  dialogueSegment dialSeg;
};

/// Swaps a talker's line as the story advances.
class DialogueSetter_MainStory : public engine::Component {
 public:
  static void Describe(engine::Type<DialogueSetter_MainStory>& type);

  void Set(int segmentIndex);

  engine::Ref<dialogueModule> dm;
  std::vector<MainStory_Dialogue> dialogues;  ///< In ascending order of `when`.
  int LastSelected = -1;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
};
