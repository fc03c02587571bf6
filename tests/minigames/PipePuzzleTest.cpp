/*
 * Tests the pipe walls of the metro puzzles: first the arithmetic on sides, then walls whose
 * pieces are turned from code. A flow is examined in two ways. CalculatePath walks it at once,
 * returning whether it arrives and giving the number of pieces through its argument, while
 * OnButtonPushed sends it over time, so the world must run on before isDrawingPath and isSolved
 * tell the outcome. The fixture loads the scene afresh for each test, so turned pieces do not
 * carry over; the loop test builds a wall of its own.
 */
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "minigames/pipes/PipePuzzleHelper.h"
#include "minigames/pipes/PipePuzzle_Manager.h"
#include "minigames/pipes/PipePuzzle_Piece.h"
#include "support/Playthrough.h"

using namespace engine;
using enum PipePuzzle_Direction;

namespace {

class PipePuzzle : public testing::Test {
 protected:
  void SetUp() override {
    world.Load("workshop/metro_puzzles");
    world.Run();
  }
  PipePuzzle_Manager& puzzle(int n) { return world.Get<PipePuzzle_Manager>(fmt::format("/PuzzleManager{}", n)); }
  PipePuzzle_Piece& piece(int n, std::string_view name) {
    return world.Get<PipePuzzle_Piece>(fmt::format("/PuzzleManager{}/{}", n, name));
  }
  // No frame runs between the turns or after them, so a walk that follows at once must already see
  // the pieces in their new position.
  void Turn(int n, std::string_view name, int times) {
    for (int i = 0; i < times; ++i) piece(n, name).RotateEditor();
  }

  TestWorld world;
};

TEST(PipePuzzleHelper, SidesTurnAndStayAmongTheFour) {
  EXPECT_EQ(PipePuzzleHelper::GetNextOrientation(UP, true), RIGHT);
  EXPECT_EQ(PipePuzzleHelper::GetNextOrientation(LEFT, true), UP);
  EXPECT_EQ(PipePuzzleHelper::GetNextOrientation(DOWN, false), RIGHT);
  // 45 is none of the four sides, and the answer falls back to UP instead of a value that no piece
  // could use.
  EXPECT_EQ(PipePuzzleHelper::GetNextOrientation(static_cast<PipePuzzle_Direction>(45), true), UP);
  // Count the sides clockwise from UP as 0: LEFT is 3 and DOWN is 2, and 3 + 2 = 5 wraps round to
  // 1, RIGHT. The way back subtracts: LEFT less RIGHT is 3 - 1 = 2, DOWN.
  EXPECT_EQ(PipePuzzleHelper::GetLocalToWorldPoint(LEFT, DOWN), RIGHT);
  EXPECT_EQ(PipePuzzleHelper::GetWorldToLocalPoint(RIGHT, LEFT), DOWN);
  EXPECT_EQ(PipePuzzleHelper::GetOppositeDirection(UP), DOWN);
  EXPECT_EQ(PipePuzzleHelper::GetOppositeDirection(DOWN), UP);
}

TEST_F(PipePuzzle, EachWallStartsWrongAndLeadsToItsSocketOnceTurnedRight) {
  struct Case {
    int puzzle;
    std::vector<std::pair<std::string_view, int>> turns;
    int pieces;
  };
  // The turns are those that solve each wall from its starting position. Pieces that already stand
  // right are not listed but still count: wall 1 turns only B2 and B3, yet its flow crosses three
  // pieces.
  for (const Case& c : {Case{1, {{"B2", 1}, {"B3", 1}}, 3}, Case{2, {{"B2", 3}, {"T2", 2}, {"T3", 1}}, 4},
                        Case{3, {{"B2", 2}, {"T2", 3}, {"T3", 2}, {"B3", 1}, {"B4", 3}}, 7}}) {
    int count = 0;
    EXPECT_FALSE(puzzle(c.puzzle).CalculatePath(count)) << c.puzzle;
    for (const auto& [name, times] : c.turns) Turn(c.puzzle, name, times);
    // The same count goes through both walks, so whatever the failed one left in it must not be
    // added to the second.
    EXPECT_TRUE(puzzle(c.puzzle).CalculatePath(count)) << c.puzzle;
    EXPECT_EQ(count, c.pieces) << c.puzzle;
  }
}

// A player reads where the flow starts and where it must go from the generator and the socket: nothing of the rooms
// may hang or stand in front of either.
TEST_F(PipePuzzle, EachWallShowsItsGeneratorAndSocketUncovered) {
  const auto isPlayer = [](const MeshRenderer& part) {
    const std::string path = part.object().path();
    return path.starts_with("/Bobo") || path.starts_with("/Lulu");
  };
  for (int n = 1; n <= 3; ++n) {
    for (const char* mark : {"Launcher", "Socket"}) {
      const Bounds seen = world.Get<MeshRenderer>(puzzle(n).object().path() + "/" + mark).worldBounds();
      for (const MeshRenderer* part : Scenes::FindAll<MeshRenderer>()) {
        const Bounds other = part->worldBounds();
        // A smaller z is nearer to the viewer, so a part covers the mark only if its whole depth
        // lies in front and the outlines overlap. The mark itself drops out by the same test, as
        // its largest z cannot be below its smallest.
        if (isPlayer(*part) || other.max.z >= seen.min.z || !seen.rect().Overlaps(other.rect())) continue;
        ADD_FAILURE() << mark << " of wall " << n << " is behind " << part->object().path();
      }
    }
  }
}

TEST_F(PipePuzzle, AFlowStopsWhereThePipesBreakOffAndCountsThePiecesItCrossed) {
  // These are the turns that solve wall 2 without the one for T3, so the walk ends one short of
  // the full four pieces.
  Turn(2, "B2", 3);
  Turn(2, "T2", 2);
  int count = 0;
  EXPECT_FALSE(puzzle(2).CalculatePath(count));
  EXPECT_EQ(count, 3);
}

// Four bends round a square, the first of them open on both sides, send the flow round for ever.
TEST(PipeLoop, GivesUpAfterThirtyPiecesAndFailsOnceTheirFillHasRun) {
  TestWorld world({.files = {{"prefabs/test/loop_bend.yaml", R"(
name: LoopBend
prefab: metro/pipe_corner
components: {PipePuzzle_Piece: {Path_FromRight: {isAllowed: true, points: [Body/C, Body/N], LocalEndPoint: UP}}}
)"}}});
  // The neighbours lead one way round: A up to B, right to C, down to D and left back to A. The
  // flow first enters A from the generator on its left; coming from D it enters from the right,
  // where the added Path_FromRight lets it out at the top once more.
  world.LoadText(R"(
- include: kit/adventure
  overrides: {Bobo: {position: [-8, 1.5]}}
- {prefab: ground/cave, components: {VertexBlock: [[-30, 0], [30, 0], [30, -9], [-30, -9]]}}
- name: Loop
  prefab: metro/pipe_puzzle
  position: [0, 4]
  components: {PipePuzzle_Manager: {FirstPiece: A, LauncherPosition: LEFT}}
  children:
    - {name: A, prefab: test/loop_bend, components: {PipePuzzle_Piece: {CurrentOrientation: UP, manager: .., Neighbor_UP: ../B}}}
    - {name: B, prefab: metro/pipe_corner, position: [0, 3], components: {PipePuzzle_Piece: {CurrentOrientation: DOWN, manager: .., Neighbor_RIGHT: ../C}}}
    - {name: C, prefab: metro/pipe_corner, position: [3, 3], components: {PipePuzzle_Piece: {CurrentOrientation: LEFT, manager: .., Neighbor_DOWN: ../D}}}
    - {name: D, prefab: metro/pipe_corner, position: [3, 0], components: {PipePuzzle_Piece: {CurrentOrientation: UP, manager: .., Neighbor_LEFT: ../A}}}
)");
  world.Run();
  PipePuzzle_Manager& loop = world.Get<PipePuzzle_Manager>("/Loop");
  int count = 0;
  EXPECT_FALSE(loop.CalculatePath(count));
  // The piece that breaks the limit is counted before the walk gives up, hence one more than the
  // maximum.
  EXPECT_EQ(count, PipePuzzle_Manager::maxWalkedPieces + 1);

  loop.OnButtonPushed(false);
  // 15.3 s is just short of the 15.5 s that the fill takes; the further 0.4 s makes 15.7 s, just
  // past it. A wrong step time or count would miss this window.
  world.RunSeconds(15.3f);
  EXPECT_TRUE(loop.isDrawingPath) << "31 steps of half a second fill in 15.5 s";
  world.RunSeconds(0.4f);
  EXPECT_FALSE(loop.isDrawingPath);
  EXPECT_FALSE(loop.isSolved);
}

// For laying a wall out: arrows along the way the flow would take, drawn without sending it.
TEST_F(PipePuzzle, ShowsTheFlowsWayInDebugLinesWithoutSendingIt) {
  // The switch is static and would outlast this world, so the last line turns it off again. The
  // checks between are EXPECTs, which let a failing test still get there.
  DebugDraw::SetShown(true);
  PipePuzzle_Manager& first = puzzle(1);
  first.ShowDebug = true;
  world.Run();
  const int brokenOff = DebugDraw::lineCount();
  EXPECT_GT(brokenOff, 0);
  Turn(1, "B2", 1);
  Turn(1, "B3", 1);
  world.Run();
  EXPECT_GT(DebugDraw::lineCount(), brokenOff) << "the way now runs on through the turned pieces";
  // LinePositions and isDrawingPath belong to a flow that was really sent; the debug lines must
  // leave both untouched.
  EXPECT_TRUE(first.LinePositions.empty());
  EXPECT_FALSE(first.isDrawingPath);
  DebugDraw::SetShown(false);
}

TEST_F(PipePuzzle, AFlowRefusedByTheFirstPieceFizzlesThereWithoutFilling) {
  Turn(1, "B1", 1);  // Bolted in play; turned here so that the generator meets a blank side.
  PipePuzzle_Manager& first = puzzle(1);
  first.OnButtonPushed(false);
  world.Run(2);
  const Vec2 fizzle(first.Particles_NoWay->transform().position());
  EXPECT_NEAR(fizzle.x, piece(1, "B1").transform().position().x, 0.01f);
  EXPECT_FALSE(first.isDrawingPath);
  EXPECT_FALSE(first.isSolved);
}

TEST_F(PipePuzzle, ASolvedWallLocksItsButtonsAndRaisesItsSignalOnce) {
  Turn(1, "B2", 1);
  Turn(1, "B3", 1);
  int solved = 0;
  PipePuzzle_Manager& first = puzzle(1);
  // Counting the calls, rather than noting that one came, is what reveals a second signal.
  first.OnSolved.Add([&] { ++solved; });
  first.OnButtonPushed(false);
  world.RunSeconds(1.4f);
  EXPECT_FALSE(first.isSolved) << "three pieces take 1.5 s to fill";
  world.RunSeconds(0.3f);
  EXPECT_TRUE(first.isSolved);
  // The second push comes after the wall is solved. Two seconds are longer than the 1.5 s of a
  // complete fill, so a flow sent again would have raised the signal twice by then.
  first.OnButtonPushed(false);
  world.RunSeconds(2);
  EXPECT_EQ(solved, 1);
}

}  // namespace
