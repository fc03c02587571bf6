/*
 * Opens the trophy room with a chosen set of found trophies and steps through it by key presses. A
 * visit is a sequence: it runs while the room is open and ends after the cancel key.
 */
#include "progress/inventory/TrophiesManager.h"
#include "progress/inventory/Trophy.h"
#include "progress/inventory/TrophyViewer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class TrophyRoom : public testing::Test {
 protected:
  void Visit(std::initializer_list<int> foundRows) {
    world.LoadText("- include: kit/bodiless\n- {prefab: menu/trophy_room}");
    world.RunSeconds(2);
    room = &world.First<TrophyViewer>();
    // The trophies are caught before the launch, so the room opens with them already found.
    for (const int row : foundRows) room->trophiesList->trophies.at(row).asset->OnTrophyCatch();
    visit = room->StartSequence(room->_Launch());
    world.RunSeconds(0.4f);
  }

  // Declared first and therefore destroyed last, since the two members below refer to things that
  // live in it.
  TestWorld world;
  Ref<TrophyViewer> room;
  RunningSequence visit;
};

TEST_F(TrophyRoom, StepsWrapRoundTheFoundTrophies) {
  Visit({2, 5, 17});
  EXPECT_EQ(room->currentIndex, 2);
  // Back from 2, the first found row, wraps to 17; next wraps to 2 and then passes over 3 and 4 to
  // reach 5.
  for (const auto& [action, row] : {std::pair{"UI_Previous", 17}, {"UI_Next", 2}, {"UI_Next", 5}}) {
    world.Tap(action);
    EXPECT_EQ(room->currentIndex, row);
  }
}

TEST_F(TrophyRoom, AnEmptyRoomFindsNothingAndCanBeLeft) {
  Visit({});
  for (const char* action : {"UI_Next", "UI_Previous", "UI_Cancel"}) world.Tap(action);
  EXPECT_TRUE(world.RunUntil([&] { return !visit.running(); }, 1));
  // Marking a trophy as seen must not count it as found.
  TrophiesManager::S().OnTrophySeen(*room->trophiesList->trophies.front().asset);
  EXPECT_EQ(TrophiesManager::S().TrophiesFoundCount(), 0);
}

TEST_F(TrophyRoom, ShowsItsArrowsOnlyWhenThereIsSomethingToStepTo) {
  const auto arrowsShown = [&](bool shown) {
    for (const char* arrow : {"Previous", "Next"})
      EXPECT_EQ(world.Find(std::string("/TrophyRoom/Screen/Panel/") + arrow).active(), shown) << arrow;
  };
  Visit({});
  arrowsShown(false);
  world.Tap("UI_Cancel");
  ASSERT_TRUE(world.RunUntil([&] { return !visit.running(); }, 1));

  // A second launch of the same room has to bring the arrows back after the empty visit hid them.
  room->trophiesList->trophies.at(4).asset->OnTrophyCatch();
  visit = room->StartSequence(room->_Launch());
  world.RunSeconds(0.4f);
  arrowsShown(true);
}

}  // namespace
