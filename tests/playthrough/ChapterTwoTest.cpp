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

}  // namespace
