#include "app/StartPoint.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/PedalboatCanon.h"
#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "npcs/Villager.h"
#include "npcs/Worm_Ernie.h"
#include "playthrough/FinaleSteps.h"
#include "support/Playthrough.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;

namespace {

StartPoint AtPhase(int phase) { return {.scene = "06_FINALE", .settings = {{HQ_BossManager::phaseSetting, phase}}}; }

// From the robot's defeat: the worm's landing and the robots' notice, the chase with a knock into the lava on the
// way, the red button and the volcano, and the kick that sends the mayor into space.
TEST(FinaleChase, FromTheHelicopterToTheMayorsLastWords) {
  Playthrough play("finale_chase", AtPhase(4));
  Pedaller pedaller(play);
  HQ_BossManager& finale = pedaller.finale();
  Bobo& bobo = play.bobo.body();

  play.bobo.WaitForControl(120);
  EXPECT_EQ(finale.currentPhase, 4);
  EXPECT_TRUE(finale.helicopter_ernie->canTalk()) << "the worm reminds the player where the boat is";
  play.bobo.WalkTo("/Chase/Jetty/PedalboatsHere");
  play.bobo.WatchUntil("the mayor's taunt from his boat", [&] { return finale.currentPhase == 5; }, 30);
  EXPECT_EQ(finale.mayor->CurrentVehicle.get(), finale.pedalboat_mayor.get()) << "the mayor waits in his boat";

  // Sitting still is no way out: the first grain comes five seconds after the boat lands, and knocks him in.
  pedaller.Board();
  play.bobo.mayDie = true;
  const float landed = Time::now();
  play.WaitUntil("a grain to knock the player out", [&] { return !bobo.CurrentVehicle; }, 15);
  EXPECT_GE(Time::now() - landed, PedalboatCanon::firstShotDelay);
  play.WaitUntil("the lava to have him", [&] { return bobo.isDead; }, 4);
  EXPECT_LT(bobo.bodyRb->position().y, -4) << "he went in the lava, not onto the jetty";

  // Back aboard behind the circles, with the canon quiet until he pedals.
  play.bobo.WatchUntil("the player aboard again", [&] { return finale.pedalboat_onLava; }, 20);
  EXPECT_FALSE(bobo.isDead);
  EXPECT_EQ(bobo.CurrentVehicle.get(), &pedaller.boat());
  EXPECT_FALSE(pedaller.boat().isHit);
  play.Wait(7);
  EXPECT_FALSE(finale.pedalboatCanon->enabled()) << "no corn flies while the player doesn't pedal";
  play.bobo.mayDie = false;

  pedaller.PedalUntil("the chase to be won", [&] { return finale.pedalboat_Done; }, true);
  play.bobo.WatchUntil("the red button", [&] { return finale.currentPhase == 7; }, 90);
  EXPECT_GE(finale.km_redButton->kickedCount, 1);

  // On the boulder: a kick from the left sends the mayor off to the right.
  play.bobo.WaitForControl(30);
  play.bobo.Kick(Spot(finale.mayor->object()));
  play.WaitUntil("the mayor to fly", [&] { return finale.currentPhase == 8; }, 20);
  EXPECT_GT(finale.kickDirection.x, 0);
  play.bobo.WatchUntil("the mayor's last words", [&] { return finale.currentPhase >= 9; }, 60);
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  EXPECT_FALSE(GameManager::dialogueIsPlaying);
}

}  // namespace
