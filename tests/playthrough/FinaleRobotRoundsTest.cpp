/*
 * Plays the finale's robot rounds by input, once without a death and once with one. Both cases
 * begin with the scene's arrival, go through the mayor's talk and leave the winning to BeamDodger.
 * The manager's retry counter then tells whether a beam struck.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "app/StartPoint.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "playthrough/BeamDodger.h"
#include "playthrough/FinaleSteps.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

const StartPoint fromTheElevator{.scene = "06_FINALE"};

TEST(FinaleRobotRounds, AreWonByRunningFromEveryBeam) {
  Playthrough play("finale_robot_rounds", fromTheElevator);
  ArriveAndHearTheMayor(play, 0);
  BeamDodger(play).Win();
  const HQ_BossManager& finale = play.world.First<HQ_BossManager>();
  EXPECT_EQ(finale.giantRobot_retries, 0);
  EXPECT_FALSE(finale.bobo->isDead);
}

TEST(FinaleRobotRounds, StartAgainAfterTheBeamCatchesAPlayerWhoStandsStill) {
  Playthrough play("finale_robot_rounds_death", fromTheElevator);
  ArriveAndHearTheMayor(play, 1);
  const HQ_BossManager& finale = play.world.First<HQ_BossManager>();
  play.WaitUntil("the beam to find him", [&] { return finale.bobo->isDead; }, 30);
  // Control comes back after the death and the restart, so the counters are read at the start of
  // the new attempt: one retry, no attacks yet.
  play.bobo.WaitForControl(30);
  EXPECT_EQ(finale.giantRobot_retries, 1);
  EXPECT_EQ(finale.giantRobot_attackCount, 0);
  BeamDodger(play).Win();
  // A win adds no retry, so a count still at 1 shows that the second attempt went through without
  // another death.
  EXPECT_EQ(finale.giantRobot_retries, 1);
}

}  // namespace
