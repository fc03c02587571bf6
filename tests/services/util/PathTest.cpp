/*
 * Checks the points that each kind of path gives, and how a Bezier spline keeps its handles and
 * its loop consistent while it is edited. Paths hold local points, and GetPoint adds the object's
 * position.
 */
#include "services/util/Path_BezierSpline.h"
#include "services/util/Path_Linear.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Mode = BezierControlPointMode;

TEST(PathTest, EveryKindGivesWorldPoints) {
  // Multiple segments share t by distance: lengths 1 and 3 make 4, so 0.5 is 2 along, one unit up
  // the second segment. Given distances replace the lengths: 0.875 * 4 = 3.5 is half of the second
  // segment. Past its end a path stays at the last point.
  const struct {
    const char* path;
    float t;
    Vec2 expected;
  } cases[] = {
      {"Path_Linear: [3, 0]", 0.5f, {11.5f, 5}},
      {"Path_Linear: [3, 0]", 2, {13, 5}},
      {"Path_LinearMultiple: [[0, 0], [1, 0], [1, 3]]", 0.5f, {11, 6}},
      {"Path_LinearMultiple: {points: [[0, 0], [1, 0], [1, 3]], distances: [3, 1, 0]}", 0.875f, {11, 6.5f}},
      {"Path_LinearMultiple: {points: [[0, 0], [1, 0]], totalDistance: 9}", 0.9f, {11, 5}},
      {"Path_BezierSpline: [[0, 0], [0, 4], [4, 4], [4, 0]]", 0.5f, {12, 8}},
      {"Path_BezierSpline: [[0, 0], [1, 0], [2, 0], [3, 1], [4, 0], [5, 0], [6, 2]]", 0.5f, {13, 6}},
      {"Path_BezierSpline: [[0, 0], [1, 0], [2, 0], [3, 1], [4, 0], [5, 0], [6, 2]]", 1, {16, 7}},
  };
  TestWorld world;
  for (const auto& [path, t, expected] : cases) {
    // Doubled braces come out as single ones; the pair left in the middle takes the path.
    world.LoadText(fmt::format("- {{name: Path, position: [10, 5], components: {{{}}}}}", path));
    EXPECT_LT(glm::distance(world.First<PathBase>().GetPoint(t), expected), 1e-4f) << path << " at " << t;
  }
}

TEST(PathTest, TheOppositeHandleFollowsByTheAnchorsMode) {
  TestWorld world;
  for (const auto& [mode, expected] :
       {std::pair{Mode::Free, Vec3(5, 0, 0)}, {Mode::Aligned, {4, -1, 0}}, {Mode::Mirrored, {4, -2, 0}}}) {
    world.LoadText("- {name: Path, components: {Path_BezierSpline: {}}}");
    auto& spline = world.First<Path_BezierSpline>();
    // The second curve makes point 3, at (4, 0, 0), a joint with handles 2 and 4. Aligned keeps
    // handle 4 at its distance of 1 on the opposite side, Mirrored copies the new distance of 2,
    // and Free leaves it alone.
    spline.AddPoint();
    spline.SetControlPointMode(3, mode);
    spline.SetControlPoint(2, {4, 2, 0});
    EXPECT_EQ(spline.GetControlPoint(4), expected);
  }
}

TEST(PathTest, ALoopStaysClosedThroughEdits) {
  TestWorld world;
  world.LoadText("- {name: Path, components: {Path_BezierSpline: {}}}");
  auto& spline = world.First<Path_BezierSpline>();
  spline.AddPoint();
  spline.SetLoop(true);
  spline.AddPointAtPosition({3, 3, 0});
  // In a loop the first and last points are one, so moving point 0 must move the end too.
  spline.SetControlPoint(0, {-1, -1, 0});
  EXPECT_EQ(spline.GetPoint(1), Vec2(-1, -1));
  spline.RemovePoint(1);
  EXPECT_EQ(spline.CurveCount(), 2);
  // There is one mode for each anchor, so one more than there are curves.
  EXPECT_EQ(spline.modes.size(), 3u);
  EXPECT_EQ(spline.GetPoint(0), spline.GetPoint(1));
}

}  // namespace
