/*
 * Plays the metro's pipe walls with a simulated player and checks what the game makes of them. The
 * first suite runs once for each wall that PipeWalls lists, in a Playthrough of its own, and acts
 * through shared helpers: kicks turn the pieces, then the flow is sent and the manager and the
 * test button are read. The two room tests drive the player himself past the doors and judge by
 * where he ends up.
 */
#include <gtest/gtest.h>

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/pipes/PipePuzzle_Manager.h"
#include "minigames/pipes/PipePuzzle_Piece.h"
#include "progress/story/Story.h"
#include "support/PipeWalls.h"
#include "support/Playthrough.h"
#include "world/mechanisms/SwipeDoor.h"
#include "world/switches/CapButtons.h"

namespace {

using namespace PipeWalls;

class PipePuzzles : public testing::TestWithParam<Wall> {};

TEST_P(PipePuzzles, AreSolvedByTurningTheRingedPiecesThenTesting) {
  const Wall& wall = GetParam();
  Playthrough play(std::string("pipes_solved_") + wall.name,
                   {.scene = "workshop/metro_puzzles", .at = engine::Vec2(wall.start, 1.5f)});
  const auto& puzzle = play.world.Get<PipePuzzle_Manager>(PathOf(wall));
  // The manager is held by reference, so the wait below sees its live state and ends as soon as
  // the flow has made the wall count as solved.
  Solve(play, wall);
  play.WaitUntil("the wall to be solved", [&] { return puzzle.isSolved; });
  EXPECT_EQ(play.world.Get<SingleUseButton>(PathOf(wall, "TestButton")).CurrentState,
            SingleUseButton::SingleButtonState::PUSHED);
}

TEST_P(PipePuzzles, FailWhereThePipesBreakOffAndCanBeTestedAgain) {
  const Wall& wall = GetParam();
  Playthrough play(std::string("pipes_failed_") + wall.name,
                   {.scene = "workshop/metro_puzzles", .at = engine::Vec2(wall.start, 1.5f)});
  const auto& puzzle = play.world.Get<PipePuzzle_Manager>(PathOf(wall));
  // One kick at the first listed button leaves the wall unfinished. This holds only while no
  // wall's whole solution is that single kick.
  KickButton(play, wall, wall.kicks.front().first);
  SendTheFlow(play, wall);
  EXPECT_FALSE(puzzle.isSolved);
  // A failed flow must have ended and let the button out again, or the player could not try a
  // second time.
  EXPECT_FALSE(puzzle.isDrawingPath);
  EXPECT_EQ(play.world.Get<SingleUseButton>(PathOf(wall, "TestButton")).CurrentState,
            SingleUseButton::SingleButtonState::UNPUSHED);
}

// Standing at the test button, the player sees the wall whole: every pipe, every button's cap, the generator and the
// socket that the flow must reach.
TEST_P(PipePuzzles, AreSeenWholeFromTheirTestButton) {
  const Wall& wall = GetParam();
  Playthrough play(std::string("pipes_seen_") + wall.name,
                   {.scene = "workshop/metro_puzzles", .at = engine::Vec2(wall.start, 1.5f)});
  play.Wait(2);
  // The view is copied once, after two seconds of standing, so all marks are measured against the
  // same picture.
  const engine::Rect view = LevelSpecific::S->BoboCam->camRect();
  const engine::Object& puzzle = play.world.Find(PathOf(wall));
  std::vector<const engine::Object*> marks{&play.world.Find(PathOf(wall, "Launcher")),
                                           &play.world.Find(PathOf(wall, "Socket"))};
  for (const PipePuzzle_Piece* piece : puzzle.GetAllInChildren<PipePuzzle_Piece>()) marks.push_back(&piece->object());
  for (const SingleUseButton* button : puzzle.GetAllInChildren<SingleUseButton>())
    marks.push_back(&button->rb->object());
  for (const engine::Object* mark : marks) {
    // With upright rectangles, two opposite corners inside the view mean that the whole mark is
    // inside.
    const engine::Rect seen = mark->GetInChildren<engine::MeshRenderer>()->worldBounds().rect();
    EXPECT_TRUE(view.Contains(seen.min) && view.Contains(seen.max)) << mark->path() << " is out of view";
  }
}

// The wall's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Metro, PipePuzzles, testing::ValuesIn(All()),
                         [](const testing::TestParamInfo<Wall>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A player who comes back to the test button from the door he came in by is still in the room, on its floor, when
// that door shuts behind the solved wall.
TEST(PipeRooms, KeepThePlayerInsideAsTheDoorBehindASolvedWallShuts) {
  const Wall& wall = All().front();
  Playthrough play("pipes_door_behind",
                   {.scene = "04_METRO", .story = Story::restorePower, .at = engine::Vec2(wall.start, 1.5f)});
  // The pieces are all turned before the walk to the doorway, so that only the flow is left to
  // send when he comes back.
  for (const auto& [button, times] : wall.kicks) {
    for (int i = 0; i < times; ++i) KickButton(play, wall, button);
  }
  const SwipeDoor& door = play.world.Get<SwipeDoor>("/SwipeDoor1");
  const float doorway = door.transform().position().x;
  play.bobo.WalkTo(doorway);
  SendTheFlow(play, wall);
  play.WaitUntil("the door behind to shut", [&] { return !door.isOpen(); }, 10);
  // Three more seconds give a push or a lift by the door time to show in his position.
  play.Wait(3);
  EXPECT_GT(play.bobo.position().x, doorway + 0.5f) << "shut out of the room";
  EXPECT_LT(play.bobo.position().y, 3) << "lifted by the door";
}

// The last door stays shut after a load, so the way over it must lead both ways.
TEST(PipeRooms, TheLastRoomAndThePlatformAreJoinedOverTheLastDoor) {
  Playthrough play("pipes_way_out", {.scene = "workshop/metro_puzzles", .at = engine::Vec2(185, 1.5f)});
  play.bobo.JumpTo("/PassageLedge");
  play.bobo.JumpTo("/Walls/OverDoor4");
  play.bobo.JumpTo("/PuzzleManager3/TopLedge");
  // Off the ledge on the far side: landing below 3 shows that he reached the floor and isn't still
  // on top of something.
  play.bobo.WalkTo(152.8f);
  play.bobo.WaitToLand();
  EXPECT_LT(play.bobo.position().y, 3);
  // The way back needs StepLedge first, which the way out passes by.
  play.bobo.JumpTo("/PuzzleManager3/StepLedge");
  play.bobo.JumpTo("/PuzzleManager3/TopLedge");
  play.bobo.JumpTo("/Walls/OverDoor4");
  play.bobo.WalkTo(180);
  play.bobo.WaitToLand();
  EXPECT_GT(play.bobo.position().x, 172);
}

}  // namespace
