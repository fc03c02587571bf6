/*
 * Plays the forest from the swamp to the metro card, then its side stories one by one: the music
 * house, the tailor's shirt, the springy branch, the sawing robot and the bouncer. These start at
 * a chosen story index and place instead of walking there. A parameterised test also loads the
 * scene at many indices and compares which objects remain. Outcomes are read from saved flags, the
 * inventory, coins and positions.
 */
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "events/forest/Event_Forest_MusicHouse.h"
#include "minigames/paint/BoboPaint.h"
#include "playthrough/SecondChapterSteps.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "support/Playthrough.h"

using namespace engine;

TEST(Forest, IsPlayedFromTheSwampToTheMetroCard) {
  Playthrough play("forest", {.scene = "03_FOREST", .story = Story::reachForest});
  PlayTheForestToTheMetroCard(play);
  // Asks for the volume anew at each call, so the same lambda serves inside the club, where it
  // must be 0, and on the road, where it must be 1.
  const auto worldMusic = [] { return GameManager::SoundSystem->desiredVolume(engine::MixerParameter::MUSIC_Vol); };
  EXPECT_EQ(worldMusic(), 0) << "the club plays its own";
  // Out of the club and on towards the metro, to the forest's tune again.
  play.bobo.Interact("/Club/Inside/Door");
  // The club's inside lies below the road, so height tells when the door has let him out.
  play.WaitUntil("the forest road", [&] { return play.bobo.position().y > -10; });
  play.bobo.WaitForControl();
  EXPECT_EQ(worldMusic(), 1);
  play.bobo.WalkTo(230);
}

namespace {

/// Honks when the red dot lies well inside the yellow band, as a player watching the bar does.
void HonkInTime(Playthrough& play) {
  // The references are taken once, but the positions are read on every frame of the wait.
  const Transform& dot = play.world.Find("/Studio/Inside/Bar/Dot").transform();
  const Transform& band = play.world.Find("/Studio/Inside/Bar/Band").transform();
  play.WaitUntil("the dot in the band", [&] {
    // With the band at 1.0, a dot at 1.2 is inside and one at 1.4 is not. The bar must also have
    // come below 7, which holds the honk back while it is still higher up.
    return std::abs(dot.localPosition().x - band.localPosition().x) < 0.3f &&
           play.world.Find("/Studio/Inside/Bar").transform().localPosition().y < 7;
  });
  play.bobo.Tap("Action");
}

}  // namespace

TEST(Forest, MusicHouseGivesTheFlowerHatForAHonkInTime) {
  Playthrough play("forest_music_house", {.scene = "03_FOREST", .story = Story::dance, .at = engine::Vec2(228, 1.5f)});
  play.bobo.Interact("/Studio/Door");
  // The studio's inside lies far beneath the road, so a height under -150 means that he has
  // arrived.
  play.WaitUntil("the studio", [&] { return play.bobo.position().y < -150; });
  play.bobo.WaitForControl();
  play.bobo.TalkTo("/Studio/Inside/Producer", {0});
  play.bobo.ReadDialogue();
  HonkInTime(play);
  play.bobo.WatchUntil("the flower hat", [] { return DataManager::Get<bool>("Forest_MusicHouse", false); }, 90);
  play.bobo.WaitForControl();
  EXPECT_TRUE(InventoryManager::S->Hat_AlreadyInInventory(
      play.world.Find("/MusicHouse").Require<Event_Forest_MusicHouse>().hat_flower));
}

namespace {

class ForestFromIndex : public testing::TestWithParam<int> {};

/// Still in the scene: not destroyed by the setup.
bool Stays(Playthrough& play, std::string_view path) {
  // A path that cannot be found raises an exception. Turning it into false makes a removed object
  // an answer to compare and not an error.
  try {
    return static_cast<bool>(Ref<Object>(&play.world.Find(path)));
  } catch (const std::exception&) {
    return false;
  }
}

/// Loaded at any step of the story, the forest sets itself up for it and can be walked through without a fault.
TEST_P(ForestFromIndex, IsSetUpForTheStoryAndCanBeWalkedThrough) {
  const int index = GetParam();
  Playthrough play(fmt::format("forest_{}", index), {.scene = "03_FOREST", .story = index});
  play.Wait(2);
  // The boulder is still there at passBoulder itself, whereas the ranger and the robot are already
  // gone at findClub; hence the different comparisons.
  EXPECT_EQ(Stays(play, "/Rescue/Boulder"), index <= Story::passBoulder);
  EXPECT_EQ(Stays(play, "/Rescue/Ranger"), index < Story::findClub);
  EXPECT_EQ(Stays(play, "/Rescue/EdgeRobot"), index < Story::findClub);
  EXPECT_EQ(play.world.Find("/Club/Inside/BrokenKing").active(), index > Story::dance);
  EXPECT_EQ(play.world.Find("/Clearing/Trunks").active(), index >= Story::forestBoss);
  if (index < Story::findClub) {
    // The rescue takes him over on the way; he walks on regardless.
    play.bobo.Nudge(1, 30);
    return;
  }
  play.bobo.WalkTo(205);
  play.bobo.WalkTo(380);
}

// One test for each index from 11 to 24, then 30 and 47 as samples from further on.
INSTANTIATE_TEST_SUITE_P(Forest, ForestFromIndex,
                         testing::Values(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 47));

}  // namespace

namespace {

/// A few strokes on the tree's face, then the overlay is closed.
void PaintTheTreesFace(Playthrough& play) {
  play.bobo.Interact("/TreeHeadCanvas");
  play.WaitUntil("the paper is up", [] { return BoboPaint::S->isOpen(); });
  // Held through all three strokes and released after the last one.
  play.bobo.Hold("Jump", 1);
  for (const auto& [axis, push] : {std::pair{"Vertical", 1.f}, {"Horizontal", 1.f}, {"Vertical", -1.f}}) {
    // The axis goes back to 0 after 0.3 seconds, so a stroke has stopped before the next one sets
    // off in another direction.
    play.bobo.Hold(axis, push);
    play.Wait(0.3f);
    play.bobo.Hold(axis, 0);
  }
  play.bobo.Hold("Jump", 0);
  play.bobo.Tap("Dialogue");
}

}  // namespace

TEST(Forest, TheTailorPrintsTheTreesFaceAndPaysForIt) {
  Playthrough play("forest_shirt", {.scene = "03_FOREST", .story = Story::findBase, .at = engine::Vec2(270, 1.5f)});
  PaintTheTreesFace(play);
  play.bobo.WatchUntil("the tailor's delight", [] { return DataManager::Get<bool>("Forest_HasDrewTreeHead", false); });
  play.bobo.WaitForControl();
  // He walks off while the shirt is printed, and comes back to a tailor in it.
  play.bobo.WalkTo(225);
  // Long enough for the shirt to be finished while he is away; its mesh is looked at only after he
  // is back.
  play.Wait(100);
  play.bobo.WalkTo(274);
  EXPECT_TRUE(play.world.Find("/Tailor/Mesh/Shirt").active());
  // Noted just before the sale, so coins picked up earlier do not matter: 12 before must be 17
  // after.
  const int before = CoinsManager::S->CurrentCredit;
  play.bobo.TalkTo("/Tailor", {1});
  play.bobo.WatchUntil("the shirt's end", [] { return DataManager::Get<bool>("Forest_TreeHeadDone", false); });
  EXPECT_EQ(CoinsManager::S->CurrentCredit, before + 5);
}

TEST(Forest, TheSpringyBranchFlingsHimUpToTheCanopysCoins) {
  Playthrough play("forest_branch", {.scene = "03_FOREST", .story = Story::findBase, .at = engine::Vec2(43, 1.5f)});
  play.bobo.JumpTo("/Treetops/SpringyBranch");
  // He steers only once the branch has thrown him above 9, and lets go beyond x 52 to come down on
  // the canopy.
  play.WaitUntil("the fling", [&] { return play.bobo.position().y > 9; });
  play.bobo.Hold("Horizontal", 1);
  play.WaitUntil("over the canopy", [&] { return play.bobo.position().x > 52; });
  play.bobo.Hold("Horizontal", 0);
  // The height means something only after landing; in mid-flight it could pass 10 without any
  // canopy beneath him.
  play.bobo.WaitToLand();
  EXPECT_GT(play.bobo.position().y, 10) << "he stands on the canopy";
}

TEST(Forest, AKickAtTheSawingRobotOpensItsFight) {
  Playthrough play("forest_clearing",
                   {.scene = "03_FOREST", .story = Story::forestBoss, .at = engine::Vec2(330, 1.5f)});
  play.bobo.TalkTo("/Clearing/Guide");
  play.bobo.Kick("/Clearing/Trunks/GiantRobot/Voice");
  // The kick opens a dialogue, which is read through before the boss scene is awaited.
  play.bobo.ReadDialogue();
  play.WaitForScene("03_BOSS", 30);
}

TEST(Forest, TheBouncerGivesUpOnAVisitorWhoMovesFourTimes) {
  Playthrough play("forest_bouncer", {.scene = "03_FOREST", .story = Story::findClub, .at = engine::Vec2(200, 1.5f)});
  play.bobo.TalkTo("/Bouncer", {0});
  // One jump per warning, and each warning is read before the next move. The fourth is the one
  // that the last check looks up by its key.
  for (int warning = 1; warning <= 4; ++warning) {
    play.Wait(1);
    play.bobo.Tap("Jump");
    play.bobo.ReadDialogue();
  }
  play.bobo.WaitForControl();
  // Giving up ends the talk without moving the story on.
  EXPECT_EQ(CurrentStoryIndex(), Story::findClub) << "no verdict, so nothing is learnt of the glasses";
  EXPECT_TRUE(play.world.Get<NPC>("/Bouncer").canTalk()) << "he may be asked again";
  EXPECT_TRUE(LevelSpecific::S->HasDialogueOccurred("bouncerFirst_DontMove4"));
}
