/*
 * Checks that achievements keep reporting when scenes are reloaded, and that ad rewards wait for
 * the publisher's message. The manager keeps the callbacks, and Deliver picks the one to run by
 * the id it is given.
 */
#include "services/platform/AchievementManager.h"
#include "services/platform/AdEventManager.h"
#include "services/platform/PublisherServices.h"
#include "services/platform/SteamManager.h"
#include "support/TestWorld.h"

using Bobolulu::Achievements::AchievementManager;

namespace {

TEST(AchievementsTest, EachSceneReportsThroughOneStoreSession) {
  TestWorld world;
  for (int scene = 0; scene < 2; ++scene) {
    world.LoadText("[{prefab: services/achievements}]");
    world.Run();
    // Two wins are too few and three are enough; the second scene must give the same answers as
    // the first.
    EXPECT_FALSE(AchievementManager::S->Baskick_Wins(2));
    EXPECT_TRUE(AchievementManager::S->Baskick_Wins(3));
    EXPECT_FALSE(AchievementManager::S->FoundArms(false));
    EXPECT_TRUE(AchievementManager::S->UpdateCoins(1));
  }
  EXPECT_EQ(engine::Scenes::FindAll<SteamManager>().size(), 1u);
}

TEST(AdEventsTest, OnlyTheLatestRewardRunsAndOnlyWhenItsMessageArrives) {
  TestWorld world;
  world.LoadText("[]");
  AdEvent::AdEventManager& manager = AdEvent::AdEventManager::Instance();
  std::string ran;
  manager.PostReward([&] { ran += "first"; });
  manager.PostReward([&] { ran += "second"; });
  // An acquired event has an id of its own, so it doesn't replace the pending reward.
  const AdEvent::EventRecord other = manager.AcquireEvent([&] { ran += "other"; });
  world.Run(10);
  EXPECT_EQ(ran, "");
  PublisherServices::Get().Deliver("2512572153284");
  // While the manager is disabled, even a message with the right id runs nothing.
  manager.SetEnabled(false);
  PublisherServices::Get().Deliver(other.EventId);
  EXPECT_EQ(ran, "second");
}

}  // namespace
