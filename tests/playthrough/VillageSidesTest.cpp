/*
 * Plays the village's side quests and games: the giant bird, the garden's plant, the hiding rock,
 * the pottery gallery and the basket matches. Most tests place Bobo near their quest, act it out
 * and check its reward. The matches have no fixed route, so Attack decides afresh on each frame
 * what to press, and PlayOut repeats it until the court says that play is over. PlayOut serves the
 * single game and the one for two, told apart by pilot and side.
 */
#include "areas/mountain/MountainVillage_Pottery.h"
#include "characters/Bobo.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/basket/BasketCourt.h"
#include "npcs/Bird.h"
#include "playthrough/SecondChapterSteps.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/QuestManager.h"
#include "progress/story/Story.h"
#include "services/util/VisibilityDetector.h"
#include "support/Playthrough.h"

using namespace engine;
using Bobolulu::Quest::QuestManager;

namespace {

StartPoint InTheVillage(float x, int story = 11) {
  return {.scene = "02_VILLAGE", .story = story, .at = Vec2(x, 1.5f)};
}

// The question is whether he has an object of this type, so the asset is loaded only to name the
// type.
bool Owns(std::string_view object) {
  return InventoryManager::S->Object_CheckForTypePossession(LoadAsset<Inventory_Object>(object));
}

void KickThrice(Pilot& pilot, const Spot& spot) {
  for (int i = 0; i < 3; ++i) pilot.Kick(spot);
}

void ClimbTheCrag(Pilot& bobo, int ledges) {
  const std::array<Vec2, 3> landings{{{518, 4.3f}, {521.2f, 8.6f}, {520, 13}}};
  bobo.WalkTo(515);
  // Only the first `ledges` landings are used, so 2 stops at 8.6 and 3 goes on to the nest at 13.
  // More than 3 would reach past the array.
  for (const Vec2 landing : std::span(landings).first(ledges)) bobo.JumpTo(landing);
}

/// One frame of play towards the basket on that side: get behind the ball, then kick it.
void Attack(Playthrough& play, Pilot& pilot, const BasketCourt& court, float side) {
  // Positive when the ball lies between him and the basket he plays for. Playing left, with the
  // ball at 10 and himself at 12, it is (10 - 12) * -1 = 2.
  const float ahead = (court.ballRb->position().x - pilot.position().x) * side;
  const bool inReach = ahead > 0.6f && glm::distance(court.ballRb->position(), pilot.position()) < 2.8f;
  // Two who only ever push can pin the ball in a corner for good.
  const bool backsOff = play.frame() % 1200 < 90 && glm::length(court.ballRb->velocity()) < 2;
  // At 2 he runs after the ball, at 0.5 he draws back to get behind it, and from 1 to 1.4 he
  // stands still. `backsOff` overrides this in the first 90 frames of each 1200 while the ball is
  // slow.
  pilot.Hold("Horizontal", backsOff || ahead > 1.4f ? side : ahead < 1 ? -side : 0);
  // With the ball up to 3 behind him he jumps, to get over it on his way back. The condition is
  // true for one frame in 40, so the button is let go between jumps.
  pilot.Hold("Jump", ahead < 0 && ahead > -3 && play.frame() % 40 == 0);
  // Held on every fourth frame only, which makes each kick a new press.
  pilot.Hold("Action", inReach && play.frame() % 4 == 0);
}

void PlayOut(Playthrough& play, Pilot& pilot, const BasketCourt& court, float side) {
  // The match gets at most 600 * 60 = 36000 frames, so two players who never score end in a
  // failure and not in an endless loop.
  for (const int end = play.frame() + 600 * 60; court.inPlay && play.frame() < end; play.Step()) {
    Attack(play, pilot, court, side);
  }
  // Attack leaves its last inputs held, and they would go on steering him after the match.
  for (const char* action : {"Horizontal", "Jump", "Action"}) pilot.Hold(action, 0);
  if (court.inPlay) play.Fail(fmt::format("the match is stuck at {} to {}", court.score.x, court.score.y));
}

TEST(VillageSides, TheGiantBirdGetsHerChicksBackAcrossARestart) {
  const TemporaryFolder saves;
  {
    Playthrough play("giant_bird", InTheVillage(512), {.saveDir = saves.path()});
    ClimbTheCrag(play.bobo, 3);
    KickThrice(play.bobo, "/Nest/LeftEgg");
    KickThrice(play.bobo, "/Nest/RightEgg");
    play.bobo.ReadDialogue();
    // Answer 1 refuses the chick, and the flag must then still be unset; the second talk takes the
    // default answer.
    play.bobo.TalkTo("/Peep", {1});
    EXPECT_FALSE(DataManager::Get("MOUNTAIN_FoundBird2", false));
    play.bobo.TalkTo("/Peep");
    play.bobo.WaitForControl();
    play.Wait(1);
  }
  Playthrough play("giant_bird_continued", InTheVillage(352), {.saveDir = saves.path()});
  play.bobo.TalkTo("/Nest/Pip");
  play.bobo.WalkTo(515);
  ClimbTheCrag(play.bobo, 3);
  play.bobo.TalkTo("/Nest/Mother");
  play.bobo.WatchUntil("the quest is over", [] { return QuestManager::S->IsQuestComplete("GiantBird"); });
  EXPECT_TRUE(Owns("objects/watermelon"));
  // Each chick is looked up at the other path than the one he was spoken to at: Pip was met in the
  // nest, and Peep outside it.
  for (const char* chick : {"/Pip", "/Nest/Peep"}) EXPECT_TRUE(play.world.Get<Bird>(chick).vd->isVisible) << chick;
}

// The can is the wise one's gift in the base, whose lift leads up the village's shaft.
TEST(VillageSides, WateringTheBudRaisesAPlantToClimb) {
  Playthrough play("garden", {.scene = "04_METRO", .story = Story::seeWiseOne, .at = Vec2(56, 1.5f)});
  GoUpToTheVillageWithTheWaterHat(play);
  play.bobo.WalkTo(428, 120);
  play.bobo.Wear("hats/watering_can");
  play.bobo.Interact("/Garden/Bud");
  play.bobo.WatchUntil("the plant has grown", [] { return DataManager::Get("MOUNTAIN_GiantPlant", false); });
  // The leaves are climbed in order from the lowest number, each serving as the start of the next
  // jump.
  for (int leaf = 1; leaf <= 5; ++leaf) play.bobo.JumpTo(fmt::format("/Garden/Plant/Leaf{}", leaf));
  EXPECT_GT(CoinsManager::S->CurrentCredit, 0);
}

TEST(VillageSides, TheRockIsFoundThreeTimes) {
  Playthrough play("play_rock", InTheVillage(500));
  KickThrice(play.bobo, "/PlayRock/Boulder");
  play.bobo.Interact("/PlayRock/Hut/Door");
  // The hut's inside lies far below the village in the same scene, so his height tells indoors
  // from outdoors.
  play.bobo.WatchUntil("Bobo is inside", [&] { return play.bobo.position().y < -50; });
  play.bobo.TalkTo("/PlayRock/Hut/Inside/TableNotice");  // Which tells him what to do without saying it.
  play.bobo.JumpTo("/PlayRock/Hut/Inside/Table");
  play.bobo.WatchUntil("the rock hides", [] { return QuestManager::S->IsQuestInProgress("PlayRock"); });
  play.bobo.Interact("/PlayRock/Hut/Inside/Door");
  play.bobo.WatchUntil("Bobo is outside", [&] { return play.bobo.position().y > -50; });
  for (int round = 1; round <= 3; ++round) {
    // The third hiding place is up the crag, and two ledges bring him within reach. The rock keeps
    // the same path in each round.
    if (round == 3) ClimbTheCrag(play.bobo, 2);
    play.bobo.Kick("/PlayRock/Rock");
    play.bobo.ReadDialogue();
  }
  play.bobo.WatchUntil("the quest is over", [] { return QuestManager::S->IsQuestComplete("PlayRock"); });
  EXPECT_TRUE(Owns("objects/apple"));
  EXPECT_TRUE(play.world.Find("/PlayRock/Third/RockTrophy").active());
}

TEST(VillageSides, TheSpiderByTheBridgeHearsAPlayerWhoStandsBackToLookAtIt) {
  // It hangs above the head of anyone who walks up to it, so that a player stops short.
  Playthrough play("spider_talk", InTheVillage(225.8f));
  play.bobo.WaitForControl();
  play.Wait(1);
  // The addresses are compared, so it must be this very spider's talk that is closest and not just
  // some dialogue.
  EXPECT_EQ(play.bobo.body().actionDetector->GetClosestDialogue(),
            &play.world.Get<ActionModule>("/Repair/AtHome/Spider/Talk"));
}

TEST(VillageSides, SixBrokenPotsEarnTheSlimesTrophy) {
  Playthrough play("gallery", InTheVillage(278));
  play.bobo.Interact("/Gallery/House/Door");
  // He reads the greeting slowly, long after the door that brought him in is done.
  play.Wait(5);
  play.bobo.ReadDialogue();
  for (int pot = 1; pot <= 6; ++pot) {
    // Asked before each of the six kicks, so a trophy that came after five pots would fail.
    EXPECT_FALSE(play.world.Find("/Gallery/House/Inside/SlimeTrophy").active());
    play.bobo.Kick(fmt::format("/Gallery/House/Inside/Pot{}", pot));
  }
  play.bobo.TalkTo("/Gallery/House/Inside/Slime");
  EXPECT_TRUE(play.world.Find("/Gallery/House/Inside/SlimeTrophy").active());

  constexpr float floor = -200;
  for (int pot = 1; pot <= 6; ++pot) {
    const auto& pottery = play.world.Get<MountainVillage_Pottery>(fmt::format("/Gallery/House/Inside/Pot{}", pot));
    for (const Ref<Body> shard : pottery.parts_rb) {
      // A shard may lie between -200.1 and -199.5, which allows for the way it has come to rest.
      EXPECT_NEAR(shard->position().y, floor + 0.2f, 0.3f) << "a shard of pot " << pot << " lies on the floor";
      EXPECT_EQ(shard->object().Require<MeshRenderer>().material, pottery.meshRenderer_full->material)
          << "in the glaze of pot " << pot;
    }
  }
}

TEST(VillageSides, BaskickIsLostByStandingStillAndWonByPlaying) {
  Playthrough play("baskick", InTheVillage(190));
  const BasketCourt& court = play.world.First<BasketCourt>();
  play.bobo.TalkTo("/Baskick/Captain");
  play.bobo.WatchUntil("kick-off", [&] { return court.inPlay; });
  // Nobody steers Bobo here, so all the goals have to be the captain's.
  play.WaitUntil("the captain wins", [&] { return !court.inPlay; }, 600);
  EXPECT_EQ(court.score.y, 3);
  play.bobo.WaitForControl();
  EXPECT_LT(play.bobo.position().y, 5);
  // A lost match pays nothing, which the sum after the later win relies on.
  EXPECT_EQ(CoinsManager::S->CurrentCredit, 0);

  // One match may be lost by chance, so he gets up to five and stops at the first win. The credit
  // must then be exactly 5, whatever was lost before it.
  for (int match = 0; match < 5 && !DataManager::Get("baskick_wonAtLeastOnce", false); ++match) {
    play.bobo.TalkTo("/Baskick/Captain");
    play.bobo.WatchUntil("kick-off", [&] { return court.inPlay; });
    PlayOut(play, play.bobo, court, 1);
    play.bobo.WaitForControl();
  }
  EXPECT_EQ(CoinsManager::S->CurrentCredit, 5);
  EXPECT_TRUE(play.world.Find("/Baskick/BaskickTrophy").activeSelf());
}

TEST(CoopBaskick, LuluWinsAndTheFirstPlayerAsksForARematch) {
  Playthrough play("coop_basket", {.scene = "COOP_BASKET"});
  play.TakeSeats();
  // Kept as a Ref because the rematch replaces the court, and the Ref turning empty is how the
  // test notices.
  const Ref<BasketCourt> court = &play.world.First<BasketCourt>();
  play.WaitUntil("kick-off", [&] { return court->inPlay; });
  PlayOut(play, play.lulu, *court, -1);
  EXPECT_EQ(court->score.y, 3);
  play.Wait(7);
  play.lulu.Tap("UI_Submit");
  play.Wait(4);
  // One player's assent is not enough: the old court must still be there until the first player
  // presses too.
  ASSERT_TRUE(court);
  play.bobo.Tap("UI_Submit");
  // The old court is asked about first, so the new one is looked up only when the old one is gone.
  play.WaitUntil("the next match", [&] { return !court && play.world.First<BasketCourt>().inPlay; });
}

}  // namespace
