/*
 * Plays the temple from its porch to the mask and out to the village. The fixture owns one
 * Playthrough, and its methods each carry Bobo through one room, starting where the previous one
 * ended, so the long test has to call them in order. Moving things are waited for by reading their
 * places in the scene. A separate test drops him into three of the pits and checks on which side
 * he can get out.
 */
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "progress/inventory/hats/HatCatch.h"
#include "support/Playthrough.h"
#include "world/hazards/ArrowLauncher.h"
#include "world/switches/ScrollBox.h"

using namespace engine;

namespace {

class TempleTest : public testing::Test {
 protected:
  Vec2 PlaceOf(const std::string& path) const { return play.world.Find(path).transform().position2(); }

  void PressTheButtons() {
    bobo.TalkTo("/Porch/Keeper");
    bobo.Kick("/Porch/Button");
    bobo.Kick("/Buttons/Low");
    bobo.JumpTo({53, 3.8f});
    bobo.Kick("/Buttons/Middle");
    bobo.JumpTo({61, 7.4f});
    bobo.Kick("/Buttons/High");
    bobo.WalkTo(78);
  }

  void RideTheLifts() {
    bobo.WalkTo(85);
    bobo.Kick("/Lifts/PillarButton");
    // The pillar lifts him along with it, so his own height tells when it is up.
    play.WaitUntil("the pillar is up", [&] { return bobo.position().y > 10; });
    bobo.Kick("/Lifts/LiftButton");
    bobo.JumpTo("/Lifts/Lift/Platform");
    play.WaitUntil("the lift is up", [&] { return bobo.position().y > 19; });
    bobo.WalkTo(111);
  }

  void TakeFerry(const std::string& ferry, float span) {
    // How far the platform has moved from the ferry's own origin: near 0 at the near side, near
    // `span` at the far one.
    const auto sailed = [&] { return PlaceOf(ferry + "/Platform").x - PlaceOf(ferry).x; };
    // It must first be seen away, so that the next wait catches it coming in. Without this, a
    // platform at 0.3 that is just leaving would pass for one that has returned.
    play.WaitUntil("the ferry is away", [&] { return sailed() > 1; });
    play.WaitUntil("the ferry is back", [&] { return sailed() < 0.4f; });
    bobo.JumpTo(ferry + "/Platform");
    play.WaitUntil("the ferry is across", [&] { return sailed() > span - 0.1f; });
  }

  void CrossThePits() {
    bobo.WalkTo(112);
    bobo.JumpTo("/Platforms/FirstStone");
    bobo.JumpTo("/Platforms/SecondStone");
    bobo.JumpTo({128, 18});
    TakeFerry("/Platforms/FirstFerry", 9.4f);
    bobo.WalkTo(161.5f);
    TakeFerry("/Platforms/SecondFerry", 8);
    bobo.WalkTo(192);
    bobo.Swing({"/Hooks/First"}, {211, 18});
    bobo.Swing({"/Hooks/Second", "/Hooks/Third"}, {242, 18});
    bobo.Grab("/Hooks/Bell");
    // He hangs on to the bell until the leaf has sunk below 17, and lets go only then.
    play.WaitUntil("the gate opens", [&] { return PlaceOf("/Hooks/Gate/Leaf").y < 17; });
    bobo.LetGo();
    bobo.WalkTo(258);
  }

  bool ArrowIsComing() const {
    return std::ranges::any_of(play.world.First<ArrowLauncher>().ArrowPool, [&](Ref<Arrow> arrow) {
      // With Bobo at 290, an arrow at 296 is 6 ahead and counts, while one at 289 has passed him.
      // The pool also holds arrows that are not in flight, hence the look at isActive.
      const float ahead = arrow->rb->position().x - bobo.position().x;
      return arrow->isActive && ahead > 0 && ahead < 8;
    });
  }

  void DodgeTheTraps() {
    bobo.JumpTo({268, 18});
    bobo.WalkTo(286.5f);
    bobo.Hold("Horizontal", 1);
    // The condition does the playing too: each time it is asked, it jumps if an arrow is near or
    // if he is beyond 306, where the trench has to be cleared.
    play.WaitUntil("the far side of the trench", [&] {
      if (bobo.body().isDead) play.Fail("an arrow hit");
      if (ArrowIsComing() || bobo.position().x > 306) bobo.Tap("Jump");
      return bobo.position().x > 311;
    });
  }

  void SearchTheDarkHall() {
    bobo.WalkTo(335);
    bobo.TalkTo("/Nook/Pupil");
    bobo.WalkTo(315);
    bobo.WalkTo(338);
    bobo.JumpTo({351, 8});
    bobo.JumpTo({363, 8});
  }

  void StopTheBoxes() {
    const ScrollBox_Manager& puzzle = play.world.First<ScrollBox_Manager>();
    for (const Ref<ScrollBox_Box> box : puzzle.boxes) {
      bobo.WalkTo(box->transform().position().x - 2);
      // Seeing another symbol first means that the sun has only just come up when he kicks. If it
      // were showing already, it might change before his foot lands.
      play.WaitUntil("another symbol", [&] { return box->ScrollIndex != puzzle.targetIndex; });
      play.WaitUntil("the sun", [&] { return box->ScrollIndex == puzzle.targetIndex; });
      bobo.Kick(box->object());
    }
    EXPECT_TRUE(puzzle.isOn);
  }

  // `play` must stay declared before `bobo`, which is bound to a member of it; members are
  // initialised in the order of their declaration.
  Playthrough play{"temple", {.scene = "02_TEMPLE"}};
  Pilot& bobo = play.bobo;
};

TEST_F(TempleTest, EveryRoomLeadsToTheMaskAndTheWayOut) {
  PressTheButtons();
  RideTheLifts();
  CrossThePits();
  DodgeTheTraps();
  SearchTheDarkHall();
  StopTheBoxes();
  bobo.WalkTo("/Shrine/Hat");
  bobo.WatchUntil("the mask is his", [&] { return play.world.First<HatCatch>().HasBeenCollected; });
  // The door counts as risen only when it is exactly at its marker, and he uses it after that.
  bobo.WatchUntil("the door has risen", [&] { return PlaceOf("/Shrine/Door") == PlaceOf("/Shrine/DoorShown"); });
  bobo.Interact("/Shrine/Door");
  play.WaitForScene("02_VILLAGE");
}

// Each pit that shows a mechanism must be crossed with it: whoever falls in gets out on the side he came from.
TEST(TemplePits, HoldWhoeverFallsInAndLetHimClimbBack) {
  struct Pit {
    float nearEdge, farEdge;
  };
  for (const Pit pit : {Pit{114, 126}, Pit{131, 145}, Pit{196, 208}}) {
    SCOPED_TRACE(pit.nearEdge);
    // He starts down in the pit, 1.5 short of its far edge: at 124.5 for the pit from 114 to 126.
    Playthrough play{"temple_pit", {.scene = "02_TEMPLE", .at = Vec2(pit.farEdge - 1.5f, 12.5f)}};
    play.bobo.Hold("Horizontal", 1);
    // Six jumps with the push held against the far wall must all fail to take him over it.
    for (int jump = 0; jump < 6; ++jump) {
      play.bobo.Tap("Jump");
      play.Wait(1);
    }
    EXPECT_LT(play.bobo.position().x, pit.farEdge);
    play.bobo.Hold("Horizontal", 0);
    // The way out has two steps on the near side, for the first pit to 115 and then up to 112.5 at
    // height 18.
    play.bobo.JumpTo({pit.nearEdge + 1, 14.5f});
    play.bobo.JumpTo({pit.nearEdge - 1.5f, 18});
  }
}

}  // namespace
