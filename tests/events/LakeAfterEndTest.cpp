/*
 * Starts the event by hand at a chosen point of the story and looks at which objects are active
 * afterwards. "/Both" stands in both lists to reveal the order in which they are applied.
 */
#include "characters/Arena.h"
#include "events/lake/Event_Lake_AfterEnd.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"

using namespace engine;

namespace {

class LakeAfterEnd : public Arena {
 protected:
  void SetUp() override {
    Build(R"(- {name: Robot}
- {name: Picnic, active: false}
- {name: Both}
- name: AfterEnd
  components: {Event_Lake_AfterEnd: {StartsWithScene: false, GOToDeactivate: [/Robot, /Both], GOToActivate: [/Picnic, /Both]}}
)");
  }

  void StartAt(int index) {
    // The segment must be set first, since the outcome of StartEvent depends on it; the scene
    // itself doesn't start the event.
    MainStory_Manager::S->SetCurrentSegment(index);
    world.Get<Event_Lake_AfterEnd>("/AfterEnd").StartEvent();
    world.Run();
  }
  bool Shown(std::string_view path) const { return world.Find(path).active(); }
};

TEST_F(LakeAfterEnd, SwapsItsListsOnlyOnceTheStoryIsOver) {
  StartAt(Story::warehouse);
  EXPECT_TRUE(Shown("/Robot"));
  EXPECT_FALSE(Shown("/Picnic"));
}

TEST_F(LakeAfterEnd, HidesBeforeItShowsSoThatWhatIsInBothListsEndsUpShown) {
  StartAt(Story::finale);
  EXPECT_FALSE(Shown("/Robot"));
  EXPECT_TRUE(Shown("/Picnic"));
  EXPECT_TRUE(Shown("/Both"));
}

}  // namespace
