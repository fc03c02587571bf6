#include <cmath>
#include <numbers>

#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/HQ_Boss_PedalboatPart.h"
#include "areas/hq/finale/PedalboatCanon.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LaunchSettings.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "events/EventTrigger.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "services/sound/SimpleAudioSource.h"
#include "support/TestWorld.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;

namespace {

// The mayor's throttle keeps him between 20 and 30 ahead of the player.
TEST(ChaseThrottle, FollowsTheGapBetweenTheBoats) {
  struct Case {
    float gap, minDistance, maxDistance, throttle;
  };
  for (const Case c :
       {Case{20, 20, 30, 1}, Case{30, 20, 30, 0}, Case{25, 20, 30, 0.5f}, Case{45, 20, 30, 0}, Case{5, 20, 30, 1},
        Case{-3, 20, 30, 1}, Case{27.5f, 20, 30, 0.25f}, Case{25, 25, 25, 0}, Case{10, 25, 25, 0}}) {
    EXPECT_FLOAT_EQ(ChaseThrottle(c.gap, c.minDistance, c.maxDistance), c.throttle)
        << "gap " << c.gap << " between " << c.minDistance << " and " << c.maxDistance;
  }
}

// On its own, the mayor boards and then holds his lead on whatever the player's boat does.
TEST(HQ_Boss_PedalboatPart, TheMayorKeepsHisLead) {
  TestWorld world;
  world.Load("workshop/pedalboats");
  world.RunSeconds(1);
  const HQ_Boss_PedalboatPart& part = world.First<HQ_Boss_PedalboatPart>();
  PedalBoat& player = *part.pedalboat_bobo;
  PedalBoat& mayor = *part.pedalboat_mayor;
  EXPECT_EQ(mayor.passenger.get(), part.mayor.get());
  EXPECT_GT(mayor.axisHorizontal, 0) << "24 ahead is close enough to be off";
  player.useNPCInputs = false;
  player.axisHorizontal = 1;
  world.RunSeconds(6);
  const float gap = mayor.rb->position().x - player.rb->position().x;
  EXPECT_GT(gap, part.minDistance - 1);
  EXPECT_LT(gap, part.maxDistance);
  player.axisHorizontal = 0;
  world.RunSeconds(4);
  EXPECT_FLOAT_EQ(mayor.axisHorizontal, 0) << "with the player stopped, he waits 30 ahead";
  EXPECT_NEAR(mayor.rb->position().x - player.rb->position().x, part.maxDistance, 1);
}

/// The finale, begun at a phase.
class FinaleAt {
 public:
  explicit FinaleAt(int phase) {
    LaunchSettings::Set(HQ_BossManager::phaseSetting, phase);
    world.Load("06_FINALE");
    world.Run();
  }

  HQ_BossManager& finale() const { return world.First<HQ_BossManager>(); }
  Bobo& bobo() const { return *finale().bobo; }
  PedalboatCanon& canon() const { return *finale().pedalboatCanon; }
  /// Reads through the lines said meanwhile.
  void RunUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      if (done()) return;
      if (frame % 20 == 10 && DialogueManager::S->isPlaying()) world.Tap("Dialogue");
      world.Run();
    }
    FAIL() << "waited " << seconds << " s for " << what;
  }
  /// Puts the player in his boat, as pressing its action would.
  void Board() {
    finale().pedalboat_bobo->ActionOn(&bobo(), 0);
    RunUntil("the player aboard", [&] { return static_cast<bool>(finale().pedalboat_bobo->passenger); }, 3);
  }

  TestWorld world;
};

TEST(PedalboatCanon, FiresItsPoolAndNothingWhenEveryGrainIsOut) {
  FinaleAt at(5);
  PedalboatCanon& canon = at.canon();
  const auto inFlight = [&] {
    return std::ranges::count_if(canon.projectiles, [](Ref<PopcornProjectile> grain) { return !grain->isAvailable; });
  };
  canon.Arm();
  canon.SetEnabled(true);
  at.world.RunSeconds(PedalboatCanon::firstShotDelay - 0.1f);
  EXPECT_EQ(inFlight(), 0) << "the first shot waits five seconds";
  at.world.RunSeconds(0.2f);
  ASSERT_EQ(inFlight(), 1);
  canon.SetEnabled(false);

  // A grain leaves from the top of a bounce, and pops at the end of its first fall.
  PopcornProjectile& first = **std::ranges::find_if(canon.projectiles, [](auto grain) { return !grain->isAvailable; });
  EXPECT_FALSE(first.hasPopped);
  at.world.RunSeconds(0.4f);
  EXPECT_TRUE(first.hasPopped);
  EXPECT_NE(first.meshFilter->mesh, first.mesh_corn);

  for (size_t shot = 1; shot < canon.projectiles.size(); ++shot) canon.Launch();
  ASSERT_EQ(inFlight(), static_cast<long>(canon.projectiles.size()));
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  at.world.RunSeconds(0.5f);
  const float shaking = camera.shakeDuration;
  canon.Launch();
  EXPECT_LE(camera.shakeDuration, shaking) << "an empty canon doesn't shake the view";

  // Past the player's boat and out of sight, each goes back to the pool.
  at.RunUntil("the grains back in the pool", [&] { return inFlight() == 0; }, 40);
  EXPECT_FALSE(first.meshRenderer->enabled());
  EXPECT_EQ(first.meshFilter->mesh, first.mesh_corn);
}

// The boat goes down onto the lava on the intro's last notes, and still goes down when the intro has stopped.
TEST(FinaleChase, TheBoatGoesDownEvenWithoutTheIntro) {
  FinaleAt at(5);
  HQ_BossManager& finale = at.finale();
  at.Board();
  at.world.Run();
  finale.MUSIC_Part2_INTRO->AS->Stop();
  at.RunUntil("the boat on the lava", [&] { return finale.pedalboat_onLava; }, 3);
  EXPECT_NEAR(finale.pedalboat_bobo->rb->position().y, finale.pedalboat_mayor->rb->position().y, 1e-3f);
  EXPECT_FALSE(GameManager::dialogueIsPlaying);
  EXPECT_TRUE(finale.pedalboat_bobo->canBeControlled);
}

// A player knocked out who lands anywhere but in the lava has no controls: he counts as fallen in, and tries again.
TEST(FinaleChase, APlayerOverboardWhoMissesTheLavaTriesAgain) {
  FinaleAt at(5);
  HQ_BossManager& finale = at.finale();
  at.Board();
  at.RunUntil("the boat on the lava", [&] { return finale.pedalboat_onLava; }, 12);
  finale.pedalboat_bobo->OnHit();
  at.world.Run();
  at.bobo().Teleport(finale.trigger_pedalboats->transform().position2(), true, true);
  at.RunUntil("the player to count as fallen in", [&] { return at.bobo().isDead; }, 7);
  at.RunUntil("the player aboard again", [&] { return finale.pedalboat_onLava; }, 20);
  EXPECT_EQ(at.bobo().CurrentVehicle.get(), finale.pedalboat_bobo.get());
  EXPECT_FALSE(at.bobo().isDead);
  EXPECT_FALSE(at.canon().enabled());
}

// Once the chase is won the controls are off: a boat that can't get to the landing stage is put there.
TEST(FinaleChase, AStuckBoatStillBringsThePlayerAshore) {
  FinaleAt at(5);
  HQ_BossManager& finale = at.finale();
  at.Board();
  at.RunUntil("the boat on the lava", [&] { return finale.pedalboat_onLava; }, 12);
  finale.pedalboat_bobo->maxSpeed = 0;
  Body& mayorsBoat = *finale.pedalboat_mayor->rb;
  mayorsBoat.SetPosition({finale.trigger_pedalboatEnd->transform().position().x, mayorsBoat.position().y});
  at.RunUntil("the chase won", [&] { return finale.pedalboat_Done; }, 2);
  at.RunUntil("the player ashore", [&] { return !at.bobo().CurrentVehicle; }, 20);
  EXPECT_FALSE(at.bobo().isDead);
  at.RunUntil("the red button", [&] { return finale.currentPhase == 6; }, 20);
}

TEST(FinaleBoulder, OnlyAKickFromTheSideCountsAndItFreezesTheWorldForThreeBeats) {
  FinaleAt at(7);
  HQ_BossManager& finale = at.finale();
  Bobo& bobo = at.bobo();
  Villager& mayor = *finale.mayor;
  at.RunUntil("the mayor's taunt", [&] { return DialogueManager::S->isPlaying(); }, 30);
  at.RunUntil(
      "the controls",
      [&] { return !DialogueManager::S->isPlaying() && bobo.behaviourState == NPC::behaviourEnum::PlayerInput; }, 30);

  bobo.bodyRb->SetPosition(mayor.bodyRb->position() + Vec2(0, 2.5f));
  finale.MayorKick(&bobo, mayor.bodyRb->position(), {0, -1});
  at.world.Run(2);
  EXPECT_FALSE(finale.mayorKicked) << "a kick from above is ignored";
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  at.world.RunSeconds(1.5f);

  bobo.bodyRb->SetPosition(mayor.bodyRb->position() - Vec2(2, 0));
  finale.MayorKick(&bobo, mayor.bodyRb->position(), {1, 0.2f});
  at.world.Run(2);
  EXPECT_TRUE(finale.hasBeenKicked);
  EXPECT_FLOAT_EQ(Time::scale(), 0) << "the hit-stop holds the world";
  EXPECT_TRUE(LevelSpecific::S->BoboCam->isManual());

  // A pause in a beat holds it until the game goes on.
  GameManager::isPausing = true;
  at.world.RunSeconds(4);
  EXPECT_FLOAT_EQ(Time::scale(), 0);
  GameManager::isPausing = false;
  at.RunUntil("the release", [&] { return Time::scale() > 0; }, 3);
  at.world.Run();
  const Vec2 flight = mayor.bodyRb->velocity();
  EXPECT_NEAR(flight.x, 4.2f, 0.05f) << "kicked from the left, he flies to the right";
  EXPECT_NEAR(flight.y, 2.8f, 0.05f);
  EXPECT_FALSE(GameManager::dialogueIsPlaying);
}

// Falling off the boulder is no death: the circles carry the player back onto it, and the kick is still to come.
TEST(FinaleBoulder, AFallOffTheBoulderPutsThePlayerBackOnIt) {
  FinaleAt at(7);
  HQ_BossManager& finale = at.finale();
  Bobo& bobo = at.bobo();
  at.RunUntil("the mayor's taunt", [&] { return DialogueManager::S->isPlaying(); }, 30);
  at.RunUntil("the controls", [&] { return !DialogueManager::S->isPlaying(); }, 30);
  bobo.Teleport(finale.pos_fallLimitOnBoulder->position2() - Vec2(12, 1), false, false);
  at.RunUntil("the circles", [&] { return bobo.behaviourState != NPC::behaviourEnum::PlayerInput; }, 2);
  at.RunUntil("the controls again", [&] { return bobo.behaviourState == NPC::behaviourEnum::PlayerInput; }, 6);
  EXPECT_NEAR(bobo.bodyRb->position().x, finale.pos_boboOnBoulder->position().x, 0.5f);
  EXPECT_GT(bobo.bodyRb->position().y, finale.pos_fallLimitOnBoulder->position().y);
  EXPECT_FALSE(bobo.isDead);
  EXPECT_EQ(finale.currentPhase, 7);
}

}  // namespace
