/*
 * Follows an insect, its coins and a trophy through four games started one after another on the
 * same save folder. Each game checks what the earlier ones left behind, so the order of the blocks
 * matters.
 */
#include "engine/canvas/Text.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/TrophiesManager.h"
#include "progress/inventory/TrophyViewer.h"
#include "progress/story/InsectManager.h"
#include "support/MenuPilot.h"

namespace {

using Bobolulu::Achievements::Insect;

TEST(RewardsPlaythrough, CoinsAnInsectAndATrophyAreKeptAcrossRestarts) {
  // Declared before the games, so the folder outlives the last of them.
  const TemporaryFolder saves;
  const auto start = [&](const char* name, const char* scene) {
    return std::make_unique<Playthrough>(name, StartPoint{.scene = scene}, TestWorld::Options{.saveDir = saves.path()});
  };

  auto play = start("rewards_insect", "workshop/rewards");
  play->bobo.Interact("/MountainInsect");
  play->bobo.WatchUntil("the insect is recorded", [] { return InsectManager::S->TotalDiscovered == 1; }, 20);
  EXPECT_EQ(CoinsManager::S->creditText->text, "3");

  // Only the insect's own save has been written, and it must hold the coins both as credit and as caught.
  play = nullptr;
  play = start("rewards_gift", "workshop/rewards");
  // Losing control counts only beyond x 20, so an earlier loss of it can't pass for the box
  // opening.
  play->bobo.WalkUntil(1, "the box opens", [&] { return !play->bobo.hasControl() && play->bobo.position().x > 20; });
  play->bobo.WatchUntil("the trophy is recorded", [] { return TrophiesManager::S().TrophiesFoundCount() == 1; }, 10);
  EXPECT_EQ(CoinsManager::S->CurrentCredit, 3);
  EXPECT_TRUE(InsectManager::S->HasAlreadyBeenCollected(Insect::INSECT_MOUNTAIN));

  // The old game is destroyed first. Assigning the new one directly would build it while the old
  // one still ran on the same saves.
  play = nullptr;
  play = start("rewards_room", "00_TITLESCREEN");
  MenuPilot menu(*play);
  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("Trophies");
  play->Wait(0.5f);
  play->bobo.Tap("UI_Next");
  EXPECT_EQ(play->world.First<TrophyViewer>().currentIndex, 2);
  play->bobo.Tap("UI_Cancel");
  menu.Select("Back");

  play = nullptr;
  play = start("rewards_after", "workshop/rewards");
  play->Step();
  EXPECT_EQ(DataManager::GetTrophyState("Baskick"), TrophyState::CollectedAndSeen);
  // Box and coin stay gone and the credit is still 3, so nothing can be collected twice.
  EXPECT_FALSE(play->world.Find("/GiftBox").active());
  EXPECT_FALSE(play->world.Find("/FirstCoin").active());
  EXPECT_EQ(CoinsManager::S->CurrentCredit, 3);
}

}  // namespace
