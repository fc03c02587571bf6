/*
 * Kicks each switch of the mechanisms workshop in turn, then the door, and walks on beyond both.
 */
#include <gtest/gtest.h>

#include "support/Playthrough.h"
#include "world/doors/KickableDoor.h"
#include "world/switches/BaseButton.h"

namespace {

TEST(MechanismsWorkshop, EveryKickableTakesARealKickAndTheGateLetsThePlayerBy) {
  Playthrough play("mechanisms", {.scene = "workshop/mechanisms"});
  for (const char* path : {"/TimedButton", "/ToggleButton", "/OnceButton", "/Button", "/Lever"}) {
    play.bobo.Kick(path);
    // The path doubles as the label of the wait, so each wait names its own switch.
    play.WaitUntil(path, [&] { return play.world.Get<BaseButton>(path).isOn; }, 2);
  }
  play.bobo.WalkTo(17);
  play.bobo.WalkTo(95);
  play.bobo.Kick("/KickableDoor");
  play.bobo.WalkTo(110);
  EXPECT_TRUE(play.world.Get<KickableDoor>("/KickableDoor").isFullyOpen);
}

}  // namespace
