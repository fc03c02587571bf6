/*
 * Follows the main story as a single index that moves forward: what it shows, how steps are
 * announced, how it is saved, and how events and content hook into it. Story steps are started
 * directly on MainStory_Manager, and a small event defined here stands for those a scene would
 * run.
 */
#include <gmock/gmock.h>

#include "characters/Arena.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "events/EventScript.h"
#include "events/EventTrigger.h"
#include "progress/dialogue/DialogueSetter_MainStory.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "ui/hud/NotificationUI.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

using MainStory = Arena;

TEST_F(MainStory, ANewGameHasNoObjective) {
  Build();
  const MainStory_Manager& story = *MainStory_Manager::S;
  EXPECT_FALSE(world.First<NotificationUI>().enabled());
  EXPECT_EQ(story.GetCurrentSegmentLocalizationID(), "");
  EXPECT_EQ(story.GetCurrentSceneTarget(), nullptr);
  // An index below the table gives a message instead of reading outside it.
  EXPECT_EQ(story.GetSegmentLocalizedName(-1, languageEnum::EN), "Index is too low!");
  // The last segment must sit at index afterFinale, so the table and the constant have to grow
  // together.
  EXPECT_EQ(story.MainStory_Obj->Segments.size(), MainStory_Manager::afterFinale + 1);
}

TEST_F(MainStory, ObjectivesAreAnnouncedOneAtATime) {
  Build();
  MainStory_Manager& story = *MainStory_Manager::S;
  story.StartNewSegment(1, true);
  // This step is started without an announcement, so the banner has to go from 1 straight to 3.
  story.StartNewSegment(2, false);
  story.StartNewSegment(3, true);
  const NotificationUI& banner = world.First<NotificationUI>();
  // By now the story is at 3, yet the banner still shows 1 first. Each turn takes about 4.7
  // seconds and is read 2 seconds in, well away from the change.
  for (const int index : {1, 3}) {
    world.RunSeconds(2);
    EXPECT_EQ(banner.le_description->text, story.GetSegmentLocalizedName(index, languageEnum::SCH));
    world.RunSeconds(2.7f);
  }
  EXPECT_FALSE(banner.enabled());
}

TEST(MainStorySave, AdvancingSurvivesARestart) {
  const TemporaryFolder saves;
  // The first round finds a new game at -1 and moves it to 4; the second finds 4 in a fresh world.
  // Nothing here asks for a save, so advancing must write it by itself.
  for (const int expected : {-1, 4}) {
    TestWorld world({.saveDir = saves.path()});
    world.LoadText("- include: kit/adventure");
    world.Run(2);
    EXPECT_EQ(MainStory_Manager::S->CurrentSegment(), expected);
    MainStory_Manager::S->StartNewSegment(4, false);
  }
}

// Counts its runs and ends when Bobo steps into the trigger on the same object.
class WalkIn : public EventScript {
 public:
  static void Describe(Type<WalkIn>& type) { type.Base<EventScript>(); }
  int runs = 0;

 private:
  Sequence EventsCoroutine() override {
    // Counted before the wait, so a restart shows at once, without Bobo having to walk in again.
    ++runs;
    co_await object().Require<EventTrigger>().WaitUntilInside(&object().Find("/Bobo")->Require<NPC>());
  }
};
ENGINE_COMPONENT(WalkIn);

TEST_F(MainStory, AnEventRunsOnceUnlessItCanRestart) {
  Build("- {name: Event, position: [6, 0], components: {WalkIn: {}, EventTrigger: [2, 20]}}\n");
  WalkIn& event = world.First<WalkIn>();
  event.StartEvent();
  world.Hold("Horizontal", 1);
  ASSERT_TRUE(world.RunUntil([&] { return event.IsDone(); }));
  // The trigger is 2 wide around 6, so its near edge lies at 6 - 1 = 5, where Bobo is first
  // inside.
  EXPECT_NEAR(position().x, 5, 0.3f);
  // A finished event ignores another start until CanRestart is set.
  event.StartEvent();
  EXPECT_EQ(event.runs, 1);
  event.CanRestart = true;
  event.StartEvent();
  EXPECT_EQ(event.runs, 2);
}

// Content names a story step as the code does. The first and the last names catch an offset.
TEST_F(MainStory, ContentNamesItsStepsAsTheCodeDoes) {
  Build(R"(- name: Talker
  components:
    DialogueSetter_MainStory:
      dialogues:
        - {when: wake, dialSeg: &line {ID: angry, dialType: Common}}
        - {when: enterMine, dialSeg: *line}
        - {when: lakeBoss, dialSeg: *line}
        - {when: free, dialSeg: *line}
)");
  const std::vector<MainStory_Dialogue>& entries = world.Get<DialogueSetter_MainStory>("/Talker").dialogues;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].when, Story::wake);
  EXPECT_EQ(entries[1].when, Story::enterMine);
  EXPECT_EQ(entries[2].when, Story::lakeBoss);
  EXPECT_EQ(entries[3].when, Story::free);
}

// A number would be a second copy of the table, out of step as soon as a step is put in between.
TEST_F(MainStory, ContentThatNumbersAStepIsRefused) {
  Build(
      "- {name: Talker, components: {DialogueSetter_MainStory: {dialogues: [{when: 33, dialSeg: {ID: angry, dialType: "
      "Common}}]}}}\n");
  // The bad entry is reported as a fault while the scene loads, and it must be the only one.
  EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::HasSubstr("rather than its number 33")));
}

}  // namespace
