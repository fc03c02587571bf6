#include "playthrough/SecondChapterSteps.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

struct Visit {
  const char* scene;
  int story;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene << '_' << visit.story; }

std::vector<Visit> EveryVisitOfTheSecondChapter() {
  std::vector<Visit> visits;
  for (const char* scene : {"04_METRO", "03_FOREST", "02_VILLAGE"}) {
    for (int story = Story::findBase; story <= Story::reachLake; ++story) visits.push_back({scene, story});
    visits.push_back({scene, MainStory_Manager::afterFinale});
  }
  return visits;
}

class SecondChapterScene : public testing::TestWithParam<Visit> {};

// Wherever the story stands, the scene sets itself up, plays what it has to play and leaves the player free to walk.
TEST_P(SecondChapterScene, LoadsAndPlaysWithoutAFault) {
  const Visit& visit = GetParam();
  Playthrough play(fmt::format("visit_{}_{}", visit.scene, visit.story), {.scene = visit.scene, .story = visit.story});
  play.bobo.WaitForControl(180);
  for (const float side : {1.0f, -1.0f}) {
    play.bobo.Hold("Horizontal", side);
    play.Wait(1.5f);
  }
  play.bobo.Hold("Horizontal", 0);
  play.Wait(2);
  EXPECT_FALSE(play.world.hasFaults());
}

INSTANTIATE_TEST_SUITE_P(ChapterTwo, SecondChapterScene, testing::ValuesIn(EveryVisitOfTheSecondChapter()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.scene, info.param.story); });

/// The lift's fence, the ride and the scene change.
void RideTheLift(Playthrough& play, const std::string& lift, std::string_view scene) {
  play.bobo.Interact(lift + "/Usable");
  play.WaitForScene(scene, 30);
}

/// Out of the club and east along the road to the way down to the base.
void GoDownToTheBase(Playthrough& play) {
  play.bobo.Interact("/Club/Inside/Door");
  play.WaitUntil("the forest road", [&] { return play.bobo.position().y > -10; });
  play.bobo.WaitForControl();
  play.bobo.WalkTo(388);
  RideTheLift(play, "/MetroWay/Entrance", "04_METRO");
}

/// Three guards stop the stranger in the hall; the crew shows him round behind the base door.
void BeShownRoundTheBase(Playthrough& play) {
  play.bobo.WalkUntil(1, "the guards", [] { return CurrentStoryIndex() >= Story::visitBase; });
  play.bobo.WaitForControl();
  play.bobo.Interact("/Door_Hall");
  play.WaitUntil("the base behind its door", [&] { return play.bobo.position().x > 31; });
  play.bobo.WalkUntil(1, "the crew's visit", [] { return CurrentStoryIndex() >= Story::forestBoss; });
  play.bobo.WaitForControl();
}

TEST(ChapterTwo, IsPlayedFromTheForestToTheTrain) {
  Playthrough play("chapter_two", {.scene = "03_FOREST", .story = Story::reachForest});
  PlayTheForestToTheMetroCard(play);
  GoDownToTheBase(play);
  BeShownRoundTheBase(play);
}

}  // namespace
