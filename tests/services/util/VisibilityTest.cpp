/*
 * Checks that a detector group reports changes of the whole group and that a rotation tied to it
 * runs only while it is visible.
 */
#include "services/util/SimpleMotion.h"
#include "services/util/VisibilityDetector.h"
#include "support/TestWorld.h"

namespace {

TEST(VisibilityTest, AGroupIsVisibleWhileAnyMemberIsAndItsPropRestsOtherwise) {
  TestWorld world;
  world.LoadText(R"(
- {name: A, components: {VisibilityDetector: {}}}
- {name: B, components: {VisibilityDetector: {}}}
- name: Mill
  components:
    VisibilityDetectorGroup: [/A, /B]
    ConstantTransformRotation: {axis: [0, 0, 60], vd: .}
)");
  auto& a = world.Get<VisibilityDetector>("/A");
  auto& b = world.Get<VisibilityDetector>("/B");
  std::vector<bool> notices;
  world.Get<VisibilityDetector>("/Mill").Event_OnVisibilityChange.Add(
      [&](bool visible) { notices.push_back(visible); });
  world.Run(10);
  a.ToVisible();
  b.ToVisible();
  // B is still visible, so the group's state doesn't change and no notice goes out.
  a.ToInvisible();
  world.Run(30);
  b.ToInvisible();
  world.Run(10);
  EXPECT_EQ(notices, (std::vector{true, false}));
  // Only the 30 visible frames count: half a second at 60 degrees a second.
  EXPECT_NEAR(world.Find("/Mill").transform().angle(), 30, 0.1f);
}

}  // namespace
