/*
 * Enters the mine scene at given points of the story and checks that it is set up to match. The
 * parameterised test compares doors, villagers, worms and water with a table that has one row for
 * each story index. The two tests after it cover the objective banner and a player who gets far
 * ahead of his companions. All of them enter through StartPoint, and those that need a settled
 * scene first wait for the transition to finish.
 */
#include <cmath>

#include "app/StartPoint.h"
#include "areas/mine/Mine_Props.h"
#include "characters/Bobo.h"
#include "core/TransitionModule.h"
#include "engine/physics/Collider.h"
#include "events/mine/Event_Mine_FindMotherWorm.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

/// What the mine shows when a game is continued there at each point of the story.
struct Loaded {
  // Index the game is continued from; the flags below are what must be seen a few seconds after
  // entering.
  int story;
  bool rockDown;    ///< The rock fall bars the way back to the cabin's lift.
  bool partyBelow;  ///< The three are in the lower gallery.
  bool motherUp;
  // These four are compared with the active state of their objects; partyGone is judged by the
  // leader alone and means that he is inactive.
  bool barrier, trophy, partyGone, water;
  bool wormAloft;  ///< The blown-up worm floats upright on its leash.
};

class MineStoryTest : public testing::TestWithParam<Loaded> {};

TEST_P(MineStoryTest, TheMineIsRebuiltForTheStory) {
  const Loaded& expected = GetParam();
  TestWorld world;
  StartPoint{.scene = "05_MINE", .story = expected.story}.Enter(world.engine());
  ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }, 10));
  // Gives things time to settle, and gives the story a chance to advance wrongly, which the last
  // check would catch.
  world.RunSeconds(4);

  const auto& event = world.First<Event_Mine_FindMotherWorm>();
  EXPECT_EQ(event.rockFall->collido->enabled(), expected.rockDown);
  // The lower gallery lies below y = -20. A party that has left counts as not below, so the later
  // rows have false here.
  EXPECT_EQ(event.npc_leader->bodyTransform->position().y < -20, expected.partyBelow);
  EXPECT_EQ(event.worm_mother->isFullyUp(), expected.motherUp);
  EXPECT_EQ(event.go_barrierAfterErnie->active(), expected.barrier);
  EXPECT_EQ(event.object_trophyErnie->active(), expected.trophy);
  EXPECT_EQ(!event.npc_leader->object().active(), expected.partyGone);
  EXPECT_EQ(event.wrapper_water->active(), expected.water);
  const Transform& worm = *event.worm_inflatable->bodyTransform;
  // The remainder brings the angle into -180 to 180, so a worm at 355 degrees counts as 5 off
  // upright and not as far over.
  EXPECT_EQ(worm.position().y > -28.8f && std::abs(std::remainder(worm.angle(), 360.f)) < 10, expected.wormAloft)
      << worm.position().y << " " << worm.angle();
  // A start at the first index may move on as far as mineGate; from later points the index must
  // not rise at all.
  EXPECT_LE(MainStory_Manager::S->CurrentSegment(), std::max(expected.story, static_cast<int>(Story::mineGate)))
      << "nothing advances by itself";
}

INSTANTIATE_TEST_SUITE_P(
    EachIndex, MineStoryTest,
    testing::Values(Loaded{Story::enterMine, false, false, false, false, false, false, false, false},
                    Loaded{Story::mineGate, false, false, false, false, false, false, false, false},
                    Loaded{Story::wormTown, true, true, false, false, false, false, false, false},
                    Loaded{Story::motherWorm, true, true, true, false, false, false, false, false},
                    Loaded{Story::helpErnie, true, true, true, true, false, false, false, false},
                    Loaded{Story::backToMother, true, true, true, true, true, false, false, false},
                    Loaded{Story::lakeBoss, true, false, true, true, true, true, false, true},
                    Loaded{Story::escapeCell, true, false, true, true, true, false, false, false},
                    Loaded{Story::free, true, false, true, true, true, true, true, true}));

}  // namespace

namespace {

TEST(MineStory, TheMineOpensAtItsFirstIndexWithoutAnObjectiveBanner) {
  TestWorld world;
  StartPoint{.scene = "05_MINE", .story = Story::enterMine}.Enter(world.engine());
  world.Run();
  // One frame is enough, as the flag is read right after the scene has started.
  EXPECT_FALSE(MainStory_Manager::S->ShowNotificationOnStart);
}

TEST(MineStory, APlayerWhoRunsAheadToWormTownHasTheStragglersBroughtToTheMother) {
  TestWorld world;
  StartPoint{.scene = "05_MINE", .story = Story::wormTown}.Enter(world.engine());
  ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }, 10));
  auto& event = world.First<Event_Mine_FindMotherWorm>();
  event.bobo->Teleport({214, -28.5f});  // past every gate, far ahead of the three at the rope lift's foot
  ASSERT_TRUE(world.RunUntil(
      [&] {
        // Presses the button every twentieth frame so that conversations on the way don't hold the
        // story up.
        if (Time::frame() % 20 == 0) world.Tap("Dialogue");
        return MainStory_Manager::S->CurrentSegment() == Story::motherWorm;
      },
      240))
      << fmt::format("bobo {} {}, leader {} wise {} clumsy {}, talking {}", event.bobo->bodyTransform->position().x,
                     event.bobo->onTarget, event.npc_leader->bodyTransform->position().x,
                     event.npc_wise->bodyTransform->position().x, event.npc_clumsy->bodyTransform->position().x,
                     event.worm_mother->isFullyUp());
  // The mother's place is near the x of 214 where Bobo was put; being past 205 shows that each of
  // the three was brought along and not left at the lift.
  for (const auto& villager : {event.npc_leader, event.npc_wise, event.npc_clumsy})
    EXPECT_GT(villager->bodyTransform->position().x, 205) << villager->object().path() << " was left behind";
  // The story index alone isn't enough: the mother must also have finished coming up.
  EXPECT_TRUE(event.worm_mother->isFullyUp());
}

}  // namespace
