#include "app/StartPoint.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/persistence/Slot.h"
#include "playthrough/BeamDodger.h"
#include "playthrough/FinaleSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

namespace {

// The whole finale by input alone, from the elevator's arrival to the credits: the mayor's talk, a death in the
// robot's rounds and the rounds won, the chase, the boulder in space and the ending, to the last save.
TEST(Finale, FromTheElevatorToTheCredits) {
  Playthrough play("finale", {.scene = "06_FINALE", .story = Story::finale});
  ArriveAndHearTheMayor(play, 0);
  const HQ_BossManager& finale = play.world.First<HQ_BossManager>();
  play.bobo.mayDie = true;
  play.WaitUntil("the beam to find him", [&] { return finale.bobo->isDead; }, 30);
  play.bobo.WaitForControl(30);
  play.bobo.mayDie = false;
  EXPECT_EQ(finale.giantRobot_retries, 1);
  BeamDodger(play).Win();
  ChaseTheMayorIntoSpace(play);
  WatchTheEnding(play);

  const Slot& slot = GameManager::CurrentSlot();
  EXPECT_EQ(slot.MainStoryIndex, Story::free);
  EXPECT_EQ(slot.LastScene, "01_INTRO");
  EXPECT_NEAR(slot.BoboPosition.x, 636.9f, 0.001f);
  EXPECT_NEAR(slot.BoboPosition.y, 642.27f, 0.001f);
}

}  // namespace
