/*
 * Plays the village's story one task at a time from whatever index the game is at. PlayTheVillage
 * looks each task up in a table by story index, and each step drives Bobo until the index moves
 * past its own. The steps find out for themselves whether he is indoors and whether he has the
 * hat, because a game may begin at any of them.
 */
#include "playthrough/VillageSteps.h"

#include "minigames/paint/BoboPaint.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

namespace {

Playthrough::Condition StoryIsPast(int index) {
  // The index is captured by value, since the condition is called long after this function has
  // returned.
  return [index] { return CurrentStoryIndex() > index; };
}

bool IsIndoors(Playthrough& play) { return play.bobo.position().y < -50; }

void GoIntoTheStudio(Playthrough& play) {
  // He may be inside already from the step before; walking to the door outside would then be
  // impossible.
  if (IsIndoors(play)) return;
  play.bobo.WalkTo("/Studio");
  play.bobo.Interact("/Studio/Door");
  play.WaitUntil("Bobo is inside", [&] { return IsIndoors(play); });
}

void GoOutside(Playthrough& play) {
  if (!IsIndoors(play)) return;
  play.bobo.Interact("/Studio/Inside/Door");
  play.WaitUntil("Bobo is outside", [&] { return !IsIndoors(play); });
}

void GetCaughtAndReleased(Playthrough& play) {
  // Only a game that starts in the cave, west of 0, has the door in its way.
  if (play.bobo.position().x < 0) play.bobo.Kick("/CaveDoor");
  play.bobo.WalkUntil(1, "Bobo is let out of the cage", StoryIsPast(Story::reachVillage), 300);
}

void KickTheSpider(Playthrough& play) {
  play.bobo.WalkTo(218, 120);
  play.bobo.JumpTo("/GreatTree/Branch");
  play.bobo.WalkTo(226.5f);
  play.Wait(2);
  play.bobo.TalkTo("/Repair/AtHome/Spider");
  play.bobo.WalkTo(227);
  play.bobo.Kick("/Repair/AtHome/Spider");
  play.bobo.WatchUntil("the bridge is strung", StoryIsPast(Story::repairBridge), 10);
}

void CrossTheBridge(Playthrough& play) {
  play.bobo.WalkUntil(1, "Irene has greeted him", StoryIsPast(Story::crossBridge), 150);
}

void CallOnThePainter(Playthrough& play) {
  // Read on entry and not named, because this step stands twice in the table and must wait for a
  // different index each time.
  const int index = CurrentStoryIndex();
  GoIntoTheStudio(play);
  play.bobo.WalkUntil(1, "the painter has spoken", StoryIsPast(index));
}

bool OwnsThePencilHat() { return InventoryManager::S->Hat_AlreadyInInventory(engine::LoadAsset<HatSO>("hats/pencil")); }

void ClimbToThePencilHat(Playthrough& play) {
  GoOutside(play);
  play.bobo.WalkTo(326, 120);
  play.bobo.JumpTo("/Windmill/LowPlank");
  play.bobo.JumpTo("/Windmill/HighPlank");
  play.bobo.WalkTo("/PencilHat");
  play.bobo.Jump();
  play.bobo.WatchUntil("the hat is his", OwnsThePencilHat, 20);
}

void FetchThePencilHat(Playthrough& play) {
  ClimbToThePencilHat(play);
  play.bobo.WatchUntil("the painter hears of it", StoryIsPast(Story::findPencilHat), 20);
}

void Paint(Playthrough& play, bool withPencil) {
  play.bobo.Interact("/Studio/Inside/Easel");
  play.WaitUntil("the paper is up", [] { return BoboPaint::S->isOpen(); });
  // With this held the moves leave a line; without it the same moves leave the sheet blank. It
  // stays down across all three pushes and is released only after the last.
  play.bobo.Hold("Jump", withPencil ? 1 : 0);
  // Up, right, then down, each for 0.3 seconds and let go before the next, so that no two
  // directions mix.
  for (const auto& [axis, push] : {std::pair{"Vertical", 1.f}, {"Horizontal", 1.f}, {"Vertical", -1.f}}) {
    play.bobo.Hold(axis, push);
    play.Wait(0.3f);
    play.bobo.Hold(axis, 0);
  }
  play.bobo.Hold("Jump", 0);
  play.bobo.Tap("Dialogue");
}

void DrawAFace(Playthrough& play) {
  // A game that begins at this point of the story, as some tests do, has left the hat on the windmill.
  if (!OwnsThePencilHat()) ClimbToThePencilHat(play);
  GoIntoTheStudio(play);
  play.bobo.Interact("/Studio/Inside/Easel");
  // The easel gets a second in which it could open, or the check below would pass merely by being
  // early.
  play.Wait(1);
  EXPECT_FALSE(BoboPaint::S->isOpen()) << "the easel is for whoever wears the pencil hat";
  play.bobo.Wear("hats/pencil");
  Paint(play, false);
  play.bobo.ReadDialogue();
  // The blank sheet must leave the index alone, otherwise the second painting would be waiting for
  // a change already made.
  EXPECT_EQ(CurrentStoryIndex(), Story::drawFace) << "a blank sheet is no face";
  Paint(play, true);
  play.bobo.WatchUntil("he has the face", StoryIsPast(Story::drawFace), 30);
}

void DressTheScarecrow(Playthrough& play) {
  GoOutside(play);
  play.bobo.WalkTo(371, 120);
  play.bobo.Interact("/Scarecrow");
  play.bobo.WatchUntil("the giant robot has landed", StoryIsPast(Story::scarecrow));
}

void WatchTheMayor(Playthrough& play) { play.bobo.WalkUntil(1, "Eli is gone", StoryIsPast(Story::seeRobot), 300); }

}  // namespace

void PlayTheVillage(Playthrough& play) {
  // One entry for each story index from reachVillage up to the one before reachForest, in the
  // order of the indices. A new task in the story needs its entry at the same place here.
  constexpr void (*steps[])(Playthrough&) = {GetCaughtAndReleased, KickTheSpider,    CrossTheBridge, CallOnThePainter,
                                             FetchThePencilHat,    CallOnThePainter, DrawAFace,      DressTheScarecrow,
                                             WatchTheMayor};
  play.bobo.WaitForControl();
  for (int index = CurrentStoryIndex(); index < Story::reachForest; ++index) {
    // Each step must move the story on by exactly one. If one falls short or overshoots, the run
    // stops here and does not play a step that belongs to another task.
    ASSERT_EQ(CurrentStoryIndex(), index);
    // The table starts at reachVillage, so an index below that would reach before its first entry;
    // callers must not start earlier.
    steps[index - Story::reachVillage](play);
  }
}
