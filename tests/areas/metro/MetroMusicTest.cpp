/*
 * Enters the metro at four story points in turn and checks which of two music sources is meant to
 * play at each.
 */
#include "app/StartPoint.h"
#include "core/GameManager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "support/TestWorld.h"

namespace {

bool Wanted(int track) { return GameManager::SoundSystem->WorldMusic->Sources.at(track)->TrueIsPlaying; }

// The living base's tune until the power is cut, the dark one until it is back.
TEST(MetroMusic, TheDarkTunePlaysOnlyWhileThePowerIsOut) {
  TestWorld world;
  // The first pair is spelled out to give the whole list its type. One world serves all four rows,
  // so each later row also tests the change from the row before.
  for (const auto& [story, dark] : {std::pair{int{Story::findBase}, false},
                                    {Story::mountainReport, false},
                                    {Story::restorePower, true},
                                    {Story::reachLake, false}}) {
    StartPoint{.scene = "04_METRO", .story = story}.Enter(world.engine());
    world.RunSeconds(0.5f);
    EXPECT_EQ(Wanted(0), !dark) << "at " << story;
    EXPECT_EQ(Wanted(1), dark) << "at " << story;
  }
}

}  // namespace
