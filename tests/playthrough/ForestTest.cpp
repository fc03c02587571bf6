#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "events/forest/ForestStory.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/story/MainStory_Manager.h"
#include "support/Playthrough.h"
#include "world/breakables/UnlockByKick.h"

using namespace ForestStory;
using namespace engine;

namespace {

void WaitForStory(Playthrough& play, int index, float seconds = 120) {
  play.bobo.WatchUntil(
      fmt::format("story index {}", index), [index] { return MainStory_Manager::S->CurrentSegment() >= index; },
      seconds);
}

/// The tree falls in front of him, the hermit in it talks, and the robot strides by at the back.
void WatchTheTreeFall(Playthrough& play) {
  play.bobo.WalkUntil(1, "the falling tree", [] { return MainStory_Manager::S->CurrentSegment() > reachTheForest; });
  WaitForStory(play, freeTheFirstVillager);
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
  WaitForStory(play, passTheBoulder);
}

/// The ranger's pine cone blows the boulder away.
void PassTheBoulder(Playthrough& play) {
  play.bobo.WalkTo(96);
  WaitForStory(play, freeTheSecondVillager);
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
  WaitForStory(play, stopTheSaw);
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
  WaitForStory(play, findTheClub, 180);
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
  WaitForStory(play, buyTheGlasses);
  EXPECT_GE(CoinsManager::S->CurrentCredit, 10) << "enough for the sunglasses";
  play.bobo.Interact("/Sunglasses");
  play.bobo.ReadDialogue({0});
  WaitForStory(play, enterTheClub);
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
  WaitForStory(play, dance, 180);
  play.bobo.WaitForControl();
}

}  // namespace

TEST(Forest, IsPlayedFromTheSwampToTheMetroCard) {
  Playthrough play("forest", {.scene = "03_FOREST", .story = reachTheForest});
  WatchTheTreeFall(play);
  FreeTheScout(play);
  PassTheBoulder(play);
  FreeTheLookout(play);
  StopTheSaw(play);
  GetPastTheBouncer(play);
  MeetTheResistance(play);
}
