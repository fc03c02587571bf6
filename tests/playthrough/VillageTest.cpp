/*
 * Plays the village's main story from each index at which it can be entered, and then tries its
 * details: the captain's question, the ways out of the pits, the hat shop, the saved game and what
 * later visits show. The story runs lean on PlayTheVillage, while the other tests place Bobo next
 * to what they examine. The purchase test is the one that plays two games on one folder.
 */
#include "playthrough/VillageSteps.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/SpeechBubble.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/InsectManager.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

class VillageFromIndex : public testing::TestWithParam<int> {};

TEST_P(VillageFromIndex, CanBePlayedOnUntilEliIsGone) {
  const int index = GetParam();
  // Each start lies west of the next task: index 2 in the cave, 3 to 5 at 214 before the spider's
  // tree, and 6 to 10 at 294 beyond the bridge.
  const Vec2 start = index == 2 ? Vec2(-5, 9.5f) : index < 6 ? Vec2(214, 1.5f) : Vec2(294, 1.5f);
  Playthrough play(fmt::format("village_{}", index), {.scene = "02_VILLAGE", .story = index, .at = start});
  PlayTheVillage(play);
  EXPECT_EQ(CurrentStoryIndex(), 11);
  EXPECT_FALSE(play.world.Find("/Folk/Eli").active());
}

// The range leaves out its end, so the indices are 2 to 10; 11 is where the story must have
// arrived.
INSTANTIATE_TEST_SUITE_P(Village, VillageFromIndex, testing::Range(2, 11));

TEST(Village, RefusingTheCaptainOnlyBringsTheQuestionBack) {
  Playthrough play("village_refusal", {.scene = "02_VILLAGE", .story = 2});
  play.bobo.Kick("/CaveDoor");
  const Object& jury = play.world.Find("/Arrival/Jury");
  play.bobo.WalkUntil(1, "the trial begins", [&] { return jury.active(); }, 200);
  play.bobo.WatchUntil("the question", [] { return DialogueManager::S->speechBubble->addChoice; });
  play.bobo.ReadDialogue({1});
  // The jump between the refusals shows whether he could leave the cage by himself; the height
  // check after the second refusal says that he has not.
  play.bobo.Jump();
  play.bobo.ReadDialogue({1});
  EXPECT_GT(play.bobo.position().y, 4) << "he is still in the cage";
  play.bobo.ReadDialogue({0});
  play.bobo.WatchUntil("he is let out", [] { return CurrentStoryIndex() == 3; }, 30);
}

TEST(Village, TheGorgeAndTheWellHaveAWayOut) {
  // He starts down in the gorge at -9, so getting above 0 at 226 is the first way out.
  Playthrough play("village_pits", {.scene = "02_VILLAGE", .story = 3, .at = Vec2(246, -9)});
  play.bobo.WalkTo(226);
  EXPECT_GT(play.bobo.position().y, 0);
  play.bobo.WalkTo(174);
  // The bucket takes him down with it, so his own height tells when it has arrived. He then steps
  // off to 168 and boards it again for the way up.
  play.WaitUntil("the bucket is down", [&] { return play.bobo.position().y < -10.3f; });
  play.bobo.WalkTo(168);
  play.bobo.JumpTo("/Well/Lift/Bucket");
  play.WaitUntil("the bucket is up", [&] { return play.bobo.position().y > 1.3f; });
  play.bobo.WalkTo(168);
  EXPECT_GT(play.bobo.position().y, 0);
}

TEST(Village, AHatIsSoldOnceAndOnlyToThoseWhoCanPay) {
  Playthrough play("village_shop", {.scene = "02_VILLAGE", .story = 5, .at = Vec2(142, 1.5f)});
  const auto straw = LoadAsset<HatSO>("hats/straw");
  // The first round leaves him one coin short, and the second brings him to the exact price.
  for (const int coins : {straw->Price - 1, 1}) {
    // In the second round this also proves that the first, with too few coins, sold him nothing.
    EXPECT_FALSE(InventoryManager::S->Hat_AlreadyInInventory(straw));
    play.bobo.WaitForControl();
    CoinsManager::S->AddCredit(coins);
    play.bobo.Interact("/StrawHat");
    play.bobo.ReadDialogue();
    play.bobo.WaitForControl();
  }
  EXPECT_TRUE(InventoryManager::S->Hat_AlreadyInInventory(straw));
  // He had exactly the price, so 0 means that it was taken once and in full.
  EXPECT_EQ(CoinsManager::S->CurrentCredit, 0);
  EXPECT_FALSE(play.world.Find("/StrawHat/Ware").active());
}

TEST(Village, ABoughtHatItsPriceAndAnInsectFoundLaterOutlastARestart) {
  const TemporaryFolder saves;
  int coins = 0;
  {
    Playthrough play("village_purchase", {.scene = "02_VILLAGE", .story = 5, .at = Vec2(142, 1.5f)},
                     {.saveDir = saves.path()});
    play.bobo.WaitForControl();
    CoinsManager::S->AddCredit(LoadAsset<HatSO>("hats/straw")->Price + 2);
    play.bobo.Interact("/StrawHat");
    play.bobo.ReadDialogue();
    play.bobo.Wear("hats/straw");
    play.bobo.WalkTo(340, 90);
    play.bobo.Interact("/MountainInsect");
    play.bobo.WatchUntil("the insect is recorded", [] { return InsectManager::S->TotalDiscovered == 1; }, 20);
    // Read at the end and not worked out from the price, so that coins found on the walk to 340
    // are counted as well.
    coins = CoinsManager::S->CurrentCredit;
  }
  // No step has saved by hand, so the hat, the coins and the insect must have reached the folder
  // by the game's own saving.
  Playthrough play("village_purchase_kept", {.scene = "02_VILLAGE"}, {.saveDir = saves.path()});
  play.bobo.WaitForControl();
  EXPECT_TRUE(InventoryManager::S->CheckCurrentHat(LoadAsset<HatSO>("hats/straw")));
  EXPECT_EQ(CoinsManager::S->CurrentCredit, coins);
  EXPECT_EQ(InsectManager::S->TotalDiscovered, 1);
}

TEST(Village, LaterVisitsShowWhatHasHappened) {
  // The indices sit around the changes: 11 and 12 on either side of the late coins, and 25 and 28
  // on either side of the lookout, who is there at 26 alone.
  for (const int index : {11, 12, 25, 26, 28, 47}) {
    Playthrough play("village_later", {.scene = "02_VILLAGE", .story = index, .at = Vec2(370, 1.5f)});
    play.Wait(3);
    EXPECT_TRUE(play.world.Find("/Money").active()) << index;
    EXPECT_EQ(play.world.Find("/LateCoins").active(), index > 11) << index;
    EXPECT_EQ(play.world.Find("/Return/Lookout").active(), index == 26) << index;
    EXPECT_EQ(play.world.Find("/Return/Repairs").active(), index == 47) << index;
  }
}

TEST(Village, TheGardenBudsOpenForTheFirstVisitorAndStayOpen) {
  Playthrough play("village_garden", {.scene = "02_VILLAGE", .story = 11, .at = Vec2(410, 1.5f)});
  const Transform& petal = play.world.Find("/GardenBuds/Fourth/LeftPetal").transform();
  const float closed = petal.localEuler().z;
  play.bobo.WalkTo(428);
  play.Wait(2);
  const float open = petal.localEuler().z;
  EXPECT_GT(open, closed + 30);
  play.bobo.WalkTo(405);
  play.bobo.WalkTo(420);
  play.Wait(0.5f);
  // Compared for exact equality, since even a bud that had begun to close and open again would
  // stand at a slightly different angle.
  EXPECT_EQ(petal.localEuler().z, open) << "the buds closed up again";
}

TEST(Village, KickingTheWaitingRobotStartsTheChase) {
  Playthrough play("village_storm", {.scene = "02_VILLAGE", .story = 26, .at = Vec2(370, 1.5f)});
  play.bobo.Kick("/GiantRobot/Colliders");
  play.bobo.ReadDialogue();
  play.WaitForScene("02_CHASE");
  // The kick itself must move the story from 26 to 27, besides leading into the chase.
  EXPECT_EQ(CurrentStoryIndex(), 27);
}

}  // namespace
