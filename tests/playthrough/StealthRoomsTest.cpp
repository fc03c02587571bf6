/*
 * Plays four watched rooms of the HQ, first getting caught in the ways each room has and then
 * passing it. RoomPlay starts the game at a room's door and holds the steps the tests share: being
 * caught, hacking a terminal and taking pictures. A catch puts the player back at the door and
 * resets the room, so each test repeats its earlier steps before it goes further.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "areas/hq/HQ_Room.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "npcs/MayorRobot.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "world/mechanisms/SwipeDoor.h"

using namespace engine;

namespace {

/// BOBOLULU_STEALTH_SHOTS=DIR saves a picture of each catch and each room passed there.
TestWorld::Options Shots() { return {.drawing = std::getenv("BOBOLULU_STEALTH_SHOTS") != nullptr}; }

/// Plays one watched room from its door: it gets caught in each way the room has, and then passes it.
class RoomPlay {
 public:
  // The initializers use the parameter and not room_, because play is declared before room_ and so
  // is built while room_ doesn't exist yet.
  RoomPlay(const std::string& name, int story, const std::string& room)
      : play(name, StartFor(story, room), Shots()), room_(room) {
    play.Step(30);
    play.bobo.WaitForControl(30);
  }

  HQ_Room& room() const { return play.world.Get<HQ_Room>(room_); }
  float startX() const { return room().StartPosition->position().x; }
  float X(std::string_view path) const { return play.world.Find(path).transform().position().x; }
  std::string Path(std::string_view child) const { return room_ + "/" + std::string(child); }

  /// Walks on into what sees him, until the room has caught him, and waits to be put back at its door.
  void GetCaught(std::string_view by, float seconds = 30) {
    // Detection ends the walk. The wait for peace further down matters as much: a flag still set
    // would make the next GetCaught succeed at once, without any new catch.
    play.bobo.WalkUntil(1, fmt::format("caught by {}", by), [&] { return room().isDetected; }, seconds);
    Shoot(fmt::format("caught_by_{}", by));
    play.bobo.WaitForControl(30);
    play.WaitUntil("the room to be at peace", [&] { return !room().isDetected; }, 5);
    EXPECT_NEAR(play.bobo.position().x, startX(), 1) << "caught by " << by;
    EXPECT_FALSE(play.bobo.body().isDead);
  }
  void Hack(std::string_view terminal) {
    // The wait is for a change from the state before and not for "on", so the same call can switch
    // a terminal either way, as the lasers room does with GuardTerminal.
    const BaseButton& button = play.world.Get<BaseButton>(Path(terminal));
    const bool before = button.isOn;
    play.bobo.HoldAction(Path(terminal), fmt::format("{} to flip", terminal), [&] { return button.isOn != before; });
    play.bobo.WaitForControl(30);
  }
  // Takes a picture only when the variable is set, which is also what turns drawing on in Shots.
  void Shoot(const std::string& name) {
    if (const char* dir = std::getenv("BOBOLULU_STEALTH_SHOTS"))
      play.world.Shoot(std::string(dir) + "/" + name + ".png");
  }
  // Reads the flag as it stands at the call, so it belongs right after the last walk of a room.
  void ExpectNeverCaughtAgain() { EXPECT_FALSE(room().isDetected); }

  Playthrough play;

 private:
  static StartPoint StartFor(int story, const std::string& room);
  std::string room_;
};

// Static, since it runs while the RoomPlay is still being built. A name that matches none of the
// comparisons gets the values for /VentsRoom.
StartPoint RoomPlay::StartFor(int story, const std::string& room) {
  // The rooms' doors, as the scene lays them out: each room's start is 2.5 in from its left wall.
  const float left = room == "/WatchingRoom" ? 42 : room == "/DoorsRoom" ? 108 : room == "/LasersRoom" ? 52 : 92;
  const float floor = room == "/WatchingRoom" || room == "/DoorsRoom" ? 0 : -40;
  // For /LasersRoom, left 52 and floor -40 give a start at (54.5, -38.5).
  return {.scene = "06_HQ", .story = story, .at = Vec2(left + 2.5f, floor + 1.5f)};
}

TEST(StealthRooms, TheWatchingRoomCatchesUnderTheCatwalkAndInTheSearchlightAndIsPassedOverAndBehindThem) {
  RoomPlay room("stealth_watching", Story::production, "/WatchingRoom");
  room.GetCaught("the camera under the catwalk");

  // Over the catwalk, down past its camera, and into the searchlight's sweep.
  room.play.bobo.JumpTo(room.Path("Catwalk"));
  room.play.bobo.WalkTo(room.X(room.Path("Catwalk")) + 4.6f);
  room.GetCaught("the searchlight");

  room.play.bobo.JumpTo(room.Path("Catwalk"));
  // He stops 0.4 further on than in the try that got him caught, and waits there for the lamp.
  room.play.bobo.WalkTo(room.X(room.Path("Catwalk")) + 5);
  // Behind the beam: it has just swept the floor and points up and away to the right.
  const Transform& lamp = room.play.world.Find(room.Path("Searchlight/Lamp")).transform();
  room.play.WaitUntil("the searchlight to turn away", [&] {
    // Adding 360 before the remainder makes a negative angle positive: -115 becomes 245, which
    // lies inside the window of 235 to 250.
    const float angle = std::fmod(lamp.euler().z + 360, 360.f);
    return angle > 235 && angle < 250;
  });
  room.play.bobo.WalkTo(76);
  room.ExpectNeverCaughtAgain();
  room.Shoot("watching_passed");
}

TEST(StealthRooms, TheDoorsRoomCatchesThroughEachOpenShutterAndIsPassedWithBothShut) {
  RoomPlay room("stealth_doors", Story::production, "/DoorsRoom");
  const SwipeDoor& shutter1 = room.play.world.Get<SwipeDoor>(room.Path("Booth1/Shutter"));
  const SwipeDoor& shutter2 = room.play.world.Get<SwipeDoor>(room.Path("Booth2/Shutter"));
  room.GetCaught("the first booth");

  room.Hack("Terminal1");
  EXPECT_FALSE(shutter1.isOpen());
  room.Hack("Terminal2");
  EXPECT_TRUE(shutter2.isOpen()) << "the gate's terminal opens the second shutter too";
  // The first shutter is shut by now, so he gets past the first booth and it is the second that
  // sees him.
  room.GetCaught("the second booth");
  EXPECT_TRUE(shutter1.isOpen()) << "the reset opens the first shutter again";

  // The catch has undone the hacks, so all are made again. Terminal2 opens the second shutter as
  // before, and Terminal3 has to shut it.
  room.Hack("Terminal1");
  room.Hack("Terminal2");
  room.Hack("Terminal3");
  EXPECT_FALSE(shutter2.isOpen());
  room.play.bobo.WalkTo(141);
  room.ExpectNeverCaughtAgain();
  room.Shoot("doors_passed");
}

/// Under the low beam rolled up, and up on his legs past its post.
void RollUnder(RoomPlay& room) {
  // He stays rolled up until 1.5 past the post, because standing up sooner would bring him into
  // the beam.
  room.play.bobo.RollTo(room.X(room.Path("LowBeamPost")) + 1.5f);
  room.play.bobo.Unroll();
}

TEST(StealthRooms, TheLasersRoomKillsInABeamAndCatchesOnTheGuardsPatchUntilALaserBlowsHimUp) {
  RoomPlay room("stealth_lasers", Story::findLab, "/LasersRoom");
  // Death is allowed for this one catch only. GetCaught still expects him alive once he is back at
  // the door.
  room.play.bobo.mayDie = true;
  room.GetCaught("the curtain of light");
  room.play.bobo.mayDie = false;

  room.Hack("Terminal");
  RollUnder(room);
  room.GetCaught("the guard's patch");

  room.Hack("Terminal");
  RollUnder(room);
  // This hack sets the guard walking into the beam. The same terminal is flipped back once he has
  // exploded, before the computer is used.
  room.Hack("GuardTerminal");
  const MayorRobot& guard = room.play.world.Get<MayorRobot>(room.Path("Guard"));
  room.play.WaitUntil("the guard to walk into the beam", [&] { return guard.hasExploded; }, 30);
  room.Shoot("lasers_guard_blown_up");
  room.Hack("GuardTerminal");
  room.Hack("Computer");
  room.play.bobo.WalkTo(93);
  room.ExpectNeverCaughtAgain();
  room.Shoot("lasers_passed");
}

TEST(StealthRooms, TheVentsRoomCatchesUnderItsCameraAndIsPassedThroughTheVent) {
  RoomPlay room("stealth_vents", Story::findLab, "/VentsRoom");
  room.play.bobo.Interact(room.Path("FirstVents/In"));
  room.play.WaitUntil("the crawl through the glass wall", [&] {
    // Both are needed: past the wall, and in control again, so that the next step doesn't begin
    // during the crawl.
    return room.play.bobo.hasControl() && room.play.bobo.position().x > room.X(room.Path("GlassWall"));
  });
  room.GetCaught("the camera over the floor");

  // The catch took him back to the door, so the first crawl is made again.
  room.play.bobo.Interact(room.Path("FirstVents/In"));
  room.play.WaitUntil("the crawl through the glass wall", [&] {
    return room.play.bobo.hasControl() && room.play.bobo.position().x > room.X(room.Path("GlassWall"));
  });
  room.play.bobo.Interact(room.Path("SecondVents/In"));
  room.play.WaitUntil("the crawl under the camera", [&] {
    // The slack of 1 lets him come out slightly to the left of the vent's own position.
    return room.play.bobo.hasControl() && room.play.bobo.position().x > room.X(room.Path("SecondVents/Out")) - 1;
  });
  room.play.bobo.WalkTo(128);
  room.ExpectNeverCaughtAgain();
  room.Shoot("vents_passed");
}

}  // namespace
