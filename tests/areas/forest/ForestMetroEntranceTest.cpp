/*
 * Follows the forest's metro entrance through the story: boarded up and unusable before the card,
 * open from then on. The first change comes while the player stands there, the later points by
 * entering the scene anew.
 */
#include "app/StartPoint.h"
#include "areas/metro/Metro_Entrance.h"
#include "characters/interaction/ActionModule.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/TestWorld.h"

namespace {

class ForestMetroEntrance : public testing::Test {
 protected:
  void Enter(int story) {
    // Starts Bobo near the entrance, then allows a second for the scene to settle.
    StartPoint{.scene = "03_FOREST", .story = story, .at = engine::Vec2(386, 1.5f)}.Enter(world.engine());
    world.RunSeconds(1);
  }
  bool boarded() const { return world.Find("/MetroWay/Boards").active(); }
  bool usable() const { return world.Get<Metro_Entrance>("/MetroWay/Entrance").actionModule->isEnabled; }

  TestWorld world;
};

TEST_F(ForestMetroEntrance, OpensTheMomentTheClubHandsOverTheCardAndStaysOpen) {
  Enter(Story::afterDance);
  EXPECT_TRUE(boarded());
  EXPECT_FALSE(usable()) << "the lift can't be called through the boards";

  // The story moves on without the scene being loaded again, so the entrance must react by itself
  // within a frame.
  MainStory_Manager::S->StartNewSegment(Story::findBase);
  world.Run();
  EXPECT_FALSE(boarded());
  EXPECT_TRUE(usable());

  for (const int story : {int{Story::forestBoss}, int{Story::restorePower}, MainStory_Manager::afterFinale}) {
    Enter(story);
    EXPECT_FALSE(boarded()) << "at " << story;
    EXPECT_TRUE(usable()) << "at " << story;
  }
  EXPECT_FALSE(world.hasFaults());
}

}  // namespace
