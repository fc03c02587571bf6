#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "events/forest/Event_Forest_MusicHouse.h"
#include "minigames/paint/BoboPaint.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "support/DancePilot.h"
#include "support/Playthrough.h"
#include "world/breakables/UnlockByKick.h"

using namespace engine;

namespace {

void WaitForStory(Playthrough& play, int index, float seconds = 120) {
  play.bobo.WatchUntil(
      fmt::format("story index {}", index), [index] { return MainStory_Manager::S->CurrentSegment() >= index; },
      seconds);
}

/// The tree falls in front of him, the hermit in it talks, and the robot strides by at the back.
void WatchTheTreeFall(Playthrough& play) {
  play.bobo.WalkUntil(1, "the falling tree",
                      [] { return MainStory_Manager::S->CurrentSegment() > Story::reachForest; });
  WaitForStory(play, Story::freeFirst);
  play.bobo.WaitForControl();
}

/// Over the fallen trunk, up on the swinging plank, and a kick at the knot of the door.
void FreeTheScout(Playthrough& play) {
  play.bobo.WalkTo(50);
  play.bobo.WalkTo(70);
  play.bobo.WaitForControl();
  play.bobo.JumpTo("/Rescue/SwingingPlank/Plank");
  play.bobo.Kick("/Rescue/FirstTree/Slab/Knot");
  EXPECT_TRUE(play.world.Get<UnlockByKick>("/Rescue/FirstTree/Slab").activated);
  WaitForStory(play, Story::passBoulder);
}

/// The ranger's pine cone blows the boulder away.
void PassTheBoulder(Playthrough& play) {
  play.bobo.WalkTo(96);
  WaitForStory(play, Story::freeSecond);
  play.bobo.WaitForControl();
}

/// A step on the stump sets the clouds going; the lift carries him up to the second tree's knot.
void FreeTheLookout(Playthrough& play) {
  play.bobo.WalkTo(142);
  play.bobo.WaitForControl();
  play.bobo.JumpTo("/Rescue/CloudStep");
  play.bobo.JumpTo("/Rescue/LiftCloud/Platform");
  play.WaitUntil("the top of the lift", [&] { return play.bobo.position().y > 7.5f; });
  play.bobo.Kick("/Rescue/SecondTree/Slab/Knot");
  WaitForStory(play, Story::stopSaw);
  play.bobo.WaitForControl();
  // The high cloud's coins, from the top of the lift.
  play.bobo.JumpTo("/Rescue/LiftCloud/Platform");
  play.WaitUntil("the top of the lift", [&] { return play.bobo.position().y > 7.8f; });
  play.bobo.JumpTo("/Rescue/HighCloud/Platform");
  play.Wait(3);
  play.bobo.JumpTo({153, 0});
}

/// The cone comes down at his feet: he kicks it off three heads onto the robot's nose.
void StopTheSaw(Playthrough& play) {
  play.bobo.WalkTo(150);
  play.bobo.WalkUntil(1, "the edge of the village", [&] { return !play.bobo.hasControl(); });
  const Object& cone = play.world.Find("/Rescue/KickedCone");
  play.bobo.WatchUntil("the cone at his feet", [&] {
    return cone.active() && glm::distance(cone.transform().position2(), Vec2(162.7f, 0.6f)) < 0.1f;
  });
  play.bobo.Tap("Action");
  WaitForStory(play, Story::findClub, 180);
  play.bobo.WaitForControl();
}

/// The bouncer's scan, kept still for: he says what he makes of the visitor at the end.
void StandForTheScan(Playthrough& play) {
  play.bobo.TalkTo("/Bouncer", {0});
  play.bobo.WaitForControl(60);
}

/// Without glasses the scan finds him not cool; the kiosk sells a pair, and in them he is let in.
void GetPastTheBouncer(Playthrough& play) {
  play.bobo.WalkTo(199);
  StandForTheScan(play);
  WaitForStory(play, Story::buyGlasses);
  EXPECT_GE(CoinsManager::S->CurrentCredit, 10) << "enough for the sunglasses";
  play.bobo.Interact("/Sunglasses");
  play.bobo.ReadDialogue({0});
  WaitForStory(play, Story::enterClub);
  play.bobo.WaitForControl();
  play.bobo.Wear("hats/sunglasses");
  StandForTheScan(play);
  play.bobo.WaitForControl(60);
}

/// Inside, the resistance tell him of the king and the metro card.
void MeetTheResistance(Playthrough& play) {
  play.bobo.Interact("/Club/Door");
  play.WaitUntil("the club's room", [&] { return play.bobo.position().y < -90; });
  play.bobo.WaitForControl();
  play.bobo.WalkTo(210);
  WaitForStory(play, Story::dance, 180);
  play.bobo.WaitForControl();
}

/// The king's challenge, danced and won; back in the club the scout hands over the card.
void BeatTheKing(Playthrough& play) {
  play.bobo.TalkTo("/Club/Inside/King", {0});
  play.WaitForScene("03_DANCE");
  play.bobo.ReadDialogue();
  DanceTheSong(play, 1);
  play.WaitUntil("the winner's card", [&] { return play.world.Find("/WonPanel/Wrapper").active(); });
  play.Wait(1);
  play.bobo.Tap("UI_Submit");
  play.WaitForScene("03_FOREST");
  EXPECT_EQ(CurrentStoryIndex(), Story::afterDance);
  WaitForStory(play, Story::findBase, 60);
  play.bobo.WaitForControl();
  EXPECT_TRUE(play.world.Find("/Club/Inside/BrokenKing").active());
}

}  // namespace

TEST(Forest, IsPlayedFromTheSwampToTheMetroCard) {
  Playthrough play("forest", {.scene = "03_FOREST", .story = Story::reachForest});
  WatchTheTreeFall(play);
  FreeTheScout(play);
  PassTheBoulder(play);
  FreeTheLookout(play);
  StopTheSaw(play);
  GetPastTheBouncer(play);
  MeetTheResistance(play);
  BeatTheKing(play);
  const auto worldMusic = [] { return GameManager::SoundSystem->desiredVolume(engine::MixerParameter::MUSIC_Vol); };
  EXPECT_EQ(worldMusic(), 0) << "the club plays its own";
  // Out of the club and on towards the metro, to the forest's tune again.
  play.bobo.Interact("/Club/Inside/Door");
  play.WaitUntil("the forest road", [&] { return play.bobo.position().y > -10; });
  play.bobo.WaitForControl();
  EXPECT_EQ(worldMusic(), 1);
  play.bobo.WalkTo(230);
}

namespace {

/// Honks when the red dot lies well inside the yellow band, as a player watching the bar does.
void HonkInTime(Playthrough& play) {
  const Transform& dot = play.world.Find("/Studio/Inside/Bar/Dot").transform();
  const Transform& band = play.world.Find("/Studio/Inside/Bar/Band").transform();
  play.WaitUntil("the dot in the band", [&] {
    return std::abs(dot.localPosition().x - band.localPosition().x) < 0.3f &&
           play.world.Find("/Studio/Inside/Bar").transform().localPosition().y < 7;
  });
  play.bobo.Tap("Action");
}

}  // namespace

TEST(Forest, MusicHouseGivesTheFlowerHatForAHonkInTime) {
  Playthrough play("forest_music_house", {.scene = "03_FOREST", .story = Story::dance, .at = engine::Vec2(228, 1.5f)});
  play.bobo.Interact("/Studio/Door");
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
  EXPECT_EQ(Stays(play, "/Rescue/Boulder"), index <= Story::passBoulder);
  EXPECT_EQ(Stays(play, "/Rescue/Ranger"), index < Story::findClub);
  EXPECT_EQ(Stays(play, "/Rescue/EdgeRobot"), index < Story::findClub);
  EXPECT_EQ(play.world.Find("/Club/Inside/BrokenKing").active(), index > Story::dance);
  EXPECT_EQ(play.world.Find("/Clearing/Trunks").active(), index >= Story::forestBoss);
  if (index < Story::findClub) {
    // The rescue takes him over on the way; he walks on regardless.
    play.bobo.Hold("Horizontal", 1);
    play.Wait(30);
    play.bobo.Hold("Horizontal", 0);
    return;
  }
  play.bobo.WalkTo(205);
  play.bobo.WalkTo(380);
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestFromIndex,
                         testing::Values(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 47));

}  // namespace

namespace {

/// A few strokes on the tree's face, then the overlay is closed.
void PaintTheTreesFace(Playthrough& play) {
  play.bobo.Interact("/TreeHeadCanvas");
  play.WaitUntil("the paper is up", [] { return BoboPaint::S->isOpen(); });
  play.bobo.Hold("Jump", 1);
  for (const auto& [axis, push] : {std::pair{"Vertical", 1.f}, {"Horizontal", 1.f}, {"Vertical", -1.f}}) {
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
  play.Wait(100);
  play.bobo.WalkTo(274);
  EXPECT_TRUE(play.world.Find("/Tailor/Mesh/Shirt").active());
  const int before = CoinsManager::S->CurrentCredit;
  play.bobo.TalkTo("/Tailor", {1});
  play.bobo.WatchUntil("the shirt's end", [] { return DataManager::Get<bool>("Forest_TreeHeadDone", false); });
  EXPECT_EQ(CoinsManager::S->CurrentCredit, before + 5);
}

TEST(Forest, TheSpringyBranchFlingsHimUpToTheCanopysCoins) {
  Playthrough play("forest_branch", {.scene = "03_FOREST", .story = Story::findBase, .at = engine::Vec2(43, 1.5f)});
  play.bobo.JumpTo("/Treetops/SpringyBranch");
  play.WaitUntil("the fling", [&] { return play.bobo.position().y > 9; });
  play.bobo.Hold("Horizontal", 1);
  play.WaitUntil("over the canopy", [&] { return play.bobo.position().x > 52; });
  play.bobo.Hold("Horizontal", 0);
  play.bobo.WaitToLand();
  EXPECT_GT(play.bobo.position().y, 10) << "he stands on the canopy";
}

TEST(Forest, AKickAtTheSawingRobotOpensItsFight) {
  Playthrough play("forest_clearing",
                   {.scene = "03_FOREST", .story = Story::forestBoss, .at = engine::Vec2(330, 1.5f)});
  play.bobo.TalkTo("/Clearing/Guide");
  play.bobo.Kick("/Clearing/Trunks/GiantRobot/Voice");
  play.bobo.ReadDialogue();
  play.WaitForScene("03_BOSS", 30);
}

TEST(Forest, TheBouncerGivesUpOnAVisitorWhoMovesFourTimes) {
  Playthrough play("forest_bouncer", {.scene = "03_FOREST", .story = Story::findClub, .at = engine::Vec2(200, 1.5f)});
  play.bobo.TalkTo("/Bouncer", {0});
  for (int warning = 1; warning <= 4; ++warning) {
    play.Wait(1);
    play.bobo.Tap("Jump");
    play.bobo.ReadDialogue();
  }
  play.bobo.WaitForControl();
  EXPECT_EQ(CurrentStoryIndex(), Story::findClub) << "no verdict, so nothing is learnt of the glasses";
  EXPECT_TRUE(play.world.Get<NPC>("/Bouncer").canTalk()) << "he may be asked again";
  EXPECT_TRUE(LevelSpecific::S->HasDialogueOccurred("bouncerFirst_DontMove4"));
}
