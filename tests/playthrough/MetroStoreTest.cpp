/*
 * Plays two ways up to hidden coins in the base: a crate set down by the store's crane as a step
 * to a shelf, and a lift slab that carries Bobo to a lookout. Both are moving machinery, so the
 * tests hold a control or wait until a measured position is reached instead of counting frames. A
 * step begins only when the one before has brought its object into place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/physics/Body.h"
#include "progress/inventory/Collectible.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "world/carriers/MechanicalClaw.h"

using namespace engine;

namespace {

StartPoint BaseAt(float x) { return {.scene = "04_METRO", .story = Story::seeWiseOne, .at = Vec2(x, 1.5f)}; }

float X(Playthrough& play, std::string_view path) { return play.world.Find(path).transform().position().x; }
float Y(Playthrough& play, std::string_view path) { return play.world.Find(path).transform().position().y; }

/// Holds one control until the crane has done what is asked, then lets go of it.
void Steer(Playthrough& play, std::string_view axis, float value, std::string_view what,
           const Playthrough::Condition& done) {
  play.bobo.Hold(axis, value);
  play.WaitUntil(what, done, 6);
  play.bobo.Hold(axis, 0);
}

/// Both coins of a pair picked up, soon after their spot is reached.
void WaitForCoins(Playthrough& play, std::string_view what, std::string_view first, std::string_view second) {
  const auto collected = [&](std::string_view path) { return play.world.Get<Collectible>(path).Collected; };
  play.WaitUntil(what, [&] { return collected(first) && collected(second); }, 5);
}

TEST(MetroStore, TheCraneWorkedFromItsCabLiftsTheCrateDownAsTheStepToTheShelfsCoins) {
  Playthrough play("metro_store", BaseAt(24));
  // This walk stays outside the cab, and the carriage must still be at 12.4 afterwards.
  play.bobo.WalkTo(22.5f);
  EXPECT_NEAR(X(play, "/Store/Crane/Carriage"), 12.4f, 0.05f) << "the crane answers only from its cab";
  play.bobo.JumpTo(Vec2(19, 2.6f));
  play.Wait(0.5f);
  ASSERT_TRUE(play.world.Get<MechanicalClaw>("/Store/Crane").enabled()) << "the cab hands the crane the controls";

  Body& crate = play.world.Get<Body>("/Store/Crate");
  // Height at rest on the rack, kept as the mark that the lift is measured from: the crate counts
  // as raised 1.2 above it.
  const float onRack = crate.position().y;
  Steer(play, "Vertical", 1, "the claw to rise", [&] { return Y(play, "/Store/Crane/Head") > 10.8f; });
  Steer(play, "Horizontal", -1, "the carriage over the rack",
        [&] { return X(play, "/Store/Crane/Carriage") < crate.position().x + 0.7f; });
  play.Wait(1.5f);
  Steer(play, "Vertical", -1, "the claw down on the crate", [&] { return Y(play, "/Store/Crane/Head") < 9.8f; });
  play.Wait(0.8f);
  // The grip lasts as long as this is held. The Steer calls that follow release their own axis and
  // leave Action down, so the crate stays in the claw until Action is let go below.
  play.bobo.Hold("Action");
  play.Wait(1);
  Steer(play, "Vertical", 1, "the crate off the rack", [&] { return crate.position().y > onRack + 1.2f; });
  Steer(play, "Horizontal", 0.6f, "the carriage over the floor by the shelf",
        [&] { return X(play, "/Store/Crane/Carriage") > 12.2f; });
  play.WaitUntil("the crate to hang still by the shelf",
                 [&] { return crate.position().x > 11.8f && std::abs(crate.velocity().x) < 0.5f; });
  play.bobo.Hold("Action", 0);
  // Height alone would already pass while the crate is falling, so it must also have stopped
  // moving.
  play.WaitUntil("the crate on the floor",
                 [&] { return crate.position().y < 1 && std::abs(crate.velocity().y) < 0.05f; });
  EXPECT_GT(crate.position().x, 10.6f) << "it came off the rack";

  // Where the crate lands varies, so the jumps are aimed from its real position: from 1.6 to its
  // right, up onto its top, and from there to the shelf.
  const float crateX = crate.position().x;
  play.bobo.WalkTo(crateX + 1.6f);
  play.bobo.JumpTo(Vec2(crateX, 1.2f));
  play.bobo.JumpTo("/Store/HighShelf");
  WaitForCoins(play, "the shelf's coins", "/Store/StoreCoin1", "/Store/StoreCoin2");
}

TEST(MetroStore, TheLiftSlabCarriesBoboUpToTheLookoutOverTheBriefingRoom) {
  Playthrough play("metro_lookout", BaseAt(56));
  // The slab keeps moving, and the jump to a height of 2.6 fits only while it is down here.
  const auto atFoot = [&] { return Y(play, "/LookoutLift/Platform") < 2.65f; };
  play.WaitUntil("the slab at its foot", atFoot, 15);
  play.bobo.JumpTo(Vec2(54, 2.6f));
  play.bobo.WatchUntil("the slab at the lookout", [&] { return X(play, "/LookoutLift/Platform") < 50.9f; }, 15);
  // The slab would arrive without him as well; his own height shows that he stayed on it.
  EXPECT_GT(play.bobo.position().y, 10.5f) << "he rode it up";
  play.bobo.WalkTo(Vec2(46.5f, 9.8f));
  WaitForCoins(play, "the lookout's coins", "/LookoutCoin1", "/LookoutCoin2");
}

}  // namespace
