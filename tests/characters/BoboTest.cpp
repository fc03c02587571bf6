/*
 * Tests how Bobo moves, dies, sleeps and obeys scripted orders, by holding or tapping inputs in an
 * Arena and measuring his body and feet. His resting height of 1.5 and top of 2 on a floor at 0
 * are the yardstick for most numbers here. Several tests fix distances that levels rely on, so a
 * change in tuning shows up as a failed measurement. The last one leaves the fixed scenes and
 * drives him with random input through a whole course, checking after each frame that he is still
 * in a valid place.
 */
#include "characters/Arena.h"
#include "characters/NPCHelpers.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "services/util/WorldBounds.h"

using namespace engine;

namespace {

// The box is 10 high around y -5.5, so the water reaches from -10.5 up to -0.5, and a surfaceLevel
// of 5 above the centre is that same top edge. It spans x 5 to 25.
constexpr const char* pool = R"(
- name: Pool
  layer: Water
  position: [15, -5.5]
  components:
    BoxCollider: {size: [20, 10], trigger: true}
    BuoyancyEffector: {density: 2.5, surfaceLevel: 5, drag: 3}
)";

class BoboTest : public Arena {};

TEST_F(BoboTest, StandsAtHisHeightWithBothFeetPlantedAndCrouches) {
  Build();
  EXPECT_NEAR(bobo->TopPoint().y, 2, 0.03f);
  EXPECT_TRUE(bobo->legSystem->AreLegsStill());
  for (const int leg : {0, 1}) EXPECT_NEAR(foot(leg).y, 0, 0.03f);

  world.Hold("Vertical", -1);
  world.RunSeconds(1);
  EXPECT_NEAR(bobo->TopPoint().y, 2 - 0.85f, 0.03f);
}

TEST_F(BoboTest, WalksAtFullSpeedOnAlternatingFeetAndStops) {
  Build();
  world.Hold("Horizontal", -1);
  world.RunSeconds(1);
  EXPECT_NEAR(velocity().x, -6.5f, 0.05f);
  EXPECT_EQ(bobo->lastAxisHorizontal, -1);

  int overtakings = 0;
  bool leftLeads = foot(0).x < foot(1).x;
  for (int frame = 0; frame < 120; ++frame) {
    world.Run();
    ASSERT_EQ(state(), State::Walk);
    ASSERT_LT(std::min(foot(0).y, foot(1).y), 0.03f) << "one foot is always down";
    // The exchange stores which foot leads now and returns which one led before, so the count
    // rises once each time one foot passes the other.
    if (std::exchange(leftLeads, foot(0).x < foot(1).x) != (foot(0).x < foot(1).x)) ++overtakings;
  }
  EXPECT_NEAR(overtakings, 11, 1);

  const float letGoAt = position().x;
  world.Hold("Horizontal", 0);
  world.RunSeconds(1);
  EXPECT_NEAR(position().x, letGoAt, 0.6f);
}

TEST_F(BoboTest, ARunningJumpHasTheSizeThatLevelsAreBuiltFor) {
  Build();
  world.Hold("Horizontal");
  world.RunSeconds(1);
  // Taken at full speed on the ground, as both the height and the length of the jump are measured
  // from here.
  const Vec2 takeOff = position();
  world.Tap("Jump");
  ASSERT_EQ(state(), State::Jump);
  ASSERT_TRUE(Reaches(State::Fall));
  EXPECT_NEAR(position().y - takeOff.y, 5.3f, 0.15f);
  // The length is measured when he is back at the height he left from, so 9.8 is the gap he can
  // cross between two level ledges.
  ASSERT_TRUE(world.RunUntil([&] { return position().y <= takeOff.y; }));
  EXPECT_NEAR(position().x - takeOff.x, 9.8f, 0.4f);
  EXPECT_TRUE(Reaches(State::Walk));
}

TEST_F(BoboTest, ALateJumpOnlyWorksJustAfterTheEdge) {
  // Four frames after the fall begins a jump still counts, after eight it is too late. The limit
  // itself may lie anywhere between.
  for (const auto [framesLate, expected] : {std::pair{4, State::Jump}, std::pair{8, State::Fall}}) {
    Build("", 3);
    world.Hold("Horizontal");
    ASSERT_TRUE(Reaches(State::Fall));
    world.Run(framesLate);
    world.Tap("Jump");
    EXPECT_EQ(state(), expected) << framesLate;
    world.Hold("Horizontal", 0);
  }
}

TEST_F(BoboTest, PanicsInALongFallUntilHeLands) {
  Build();
  // From y 20 the fall is long enough to pass the speed of 17 at which the panic is expected. An
  // ordinary jump rises only about 5.3.
  bobo->Teleport({0, 20}, false);
  ASSERT_TRUE(world.RunUntil([&] { return bobo->fall_isPanicking; }));
  EXPECT_LT(velocity().y, -17);
  EXPECT_EQ(bobo->CurrentExpression(), expressionEnum::surprised);
  ASSERT_TRUE(Reaches(State::Walk));
  EXPECT_EQ(bobo->CurrentExpression(), expressionEnum::none);
}

TEST_F(BoboTest, RollsFasterThanHeWalksAndHopsBackOntoHisLegs) {
  Build();
  world.Hold("Roll");
  world.Hold("Horizontal");
  world.RunSeconds(2);
  EXPECT_EQ(state(), State::Walk);
  // Walking speed is 6.5, so the roll aims at 11.7.
  EXPECT_NEAR(velocity().x, 6.5f * 1.8f, 0.5f);  // The ground's friction takes a little.
  // As a ball his centre is 0.5 above the floor, not 1.5 as on his legs, so this height shows that
  // the legs no longer carry him.
  EXPECT_NEAR(position().y, 0.5f, 0.05f);
  EXPECT_TRUE(bobo->legSystem->TuckIn_Done);

  world.Hold("Roll", 0);
  world.Hold("Horizontal", 0);
  ASSERT_TRUE(Reaches(State::Jump, 0.1f));
  world.RunSeconds(3);
  EXPECT_NEAR(position().y, 1.5f, 0.03f);
  EXPECT_NEAR(DeltaAngle(0, bobo->bodyRb->angle()), 0, 2);
}

TEST_F(BoboTest, FloatsInWaterSinksAsABallAndJumpsOut) {
  // The floor stops at x 5, where the water begins, and the bed closes the pool at -10.
  Build(pool + Block("Bed", 5, -12, 25, -10), 5);
  bobo->AddToWater();
  bobo->Teleport({15, 1}, false);
  world.RunSeconds(4);
  EXPECT_EQ(state(), State::Swim);
  EXPECT_NEAR(position().y, -0.5f, 0.4f);

  world.Hold("Roll");
  world.RunSeconds(4);
  // The surface is at -0.5, so below -6 he has really sunk and isn't just bobbing deeper.
  EXPECT_LT(position().y, -6);
  world.Hold("Roll", 0);
  world.RunSeconds(6);
  // Whatever rolling under water does to his mass must be undone once he is back on his legs, or
  // the jump that follows would come out differently.
  EXPECT_EQ(bobo->bodyRb->mass(), 1);

  world.Tap("Jump");
  EXPECT_TRUE(world.RunUntil([&] { return position().y > 2.5f; }, 1));
}

TEST_F(BoboTest, RidesATaggedPlatformAndKeepsHisFeetWhenItIsDestroyed) {
  // The raft is 1 high around its centre, so its top, where the feet belong, is 0.5 above its
  // position. In 3 s at (3, 1) it goes from (10, 4) to about (19, 7).
  Build(R"(
- name: Raft
  layer: Ground
  tag: ShouldFollow
  position: [10, 4]
  components: {Body: Kinematic, BoxCollider: [4, 1]}
)");
  bobo->Teleport({10, 7});
  Body& raft = world.Get<Body>("/Raft");
  raft.SetVelocity({3, 1});
  world.RunSeconds(3);
  EXPECT_NEAR(position().x, raft.position().x, 0.3f);
  EXPECT_NEAR(foot(0).y, raft.position().y + 0.5f, 0.3f);

  raft.SetVelocity({0, 0});
  world.RunSeconds(1);
  raft.object().Destroy();
  world.RunSeconds(3);
  for (const int leg : {0, 1}) {
    // The feet must outlive the platform they stood on. They are checked for existence first,
    // because their position is read in the next line.
    ASSERT_TRUE(bobo->legSystem->legs[leg]->footTransform);
    EXPECT_NEAR(foot(leg).y, 0, 0.03f);
  }
}

TEST_F(BoboTest, TeleportsToFreeSpaceOrNotAtAll) {
  Build(Block("Rock", 8, 0, 12, 1.5f) + Block("Cliff", 20, 0, 30, 10));
  // The cases run in order and the last depends on the one before: asked into the cliff, he must
  // stay at (10, 3), where the third case put him. That height is the rock's top of 1.5 plus his
  // own 1.5.
  const struct {
    Vec2 asked, reached;
  } cases[] = {
      {{0, 1.5f}, {0, 1.5f}},  // Where he already is.
      {{0, 5}, {0, 1.5f}},     // Above himself.
      {{10, 0.1f}, {10, 3}},
      {{25, 1}, {10, 3}},  // Deep in the cliff: he stays.
  };
  for (const auto& [asked, reached] : cases) {
    bobo->Teleport(asked);
    EXPECT_LT(glm::distance(position(), reached), 0.05f) << asked.x << ", " << asked.y;
  }
  EXPECT_TRUE(world.Logged("Teleportation canceled for Bobo after 4 attempts"));
}

TEST_F(BoboTest, DeathFreezesTheWorldThenFliesHimToTheGroundUnderTheSpawnPoint) {
  Build();
  // The first point is above the place where he dies and the second is 12 to the side. Both hang
  // at y 6, yet he must arrive standing on the ground at 1.5.
  for (const Vec2 spawn : {Vec2(0, 6), Vec2(12, 6)}) {
    bobo->Kill(spawn);
    world.Run(20);
    // Twenty frames in, the world stands still. The wait below must go on counting meanwhile,
    // since he comes back to life out of this pause.
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(world.RunUntil([&] { return !bobo->isDead; }, 2));
    EXPECT_LT(glm::distance(position(), Vec2(spawn.x, 1.5f)), 0.05f);
    EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
    EXPECT_FALSE(GameManager::dialogueIsPlaying);
    ASSERT_TRUE(Reaches(State::Walk));
  }

  // Without a spawn point he stays dead however long one waits, until ResetAfterKill names a
  // place.
  bobo->Kill();
  world.RunSeconds(3);
  EXPECT_TRUE(bobo->isDead);
  bobo->ResetAfterKill(Vec2(-5, 3));
  ASSERT_TRUE(Reaches(State::Walk));
  EXPECT_NEAR(position().x, -5, 0.1f);
}

TEST_F(BoboTest, LeavingTheSceneDuringTheDeathPauseLetsTimeRunAgain) {
  Build();
  bobo->Kill(Vec2(0, 6));
  world.Run(20);
  ASSERT_EQ(Time::scale(), 0);

  // Loaded directly and not through Build, so that only two frames lie between the new scene and
  // the checks.
  world.LoadText("- include: kit/adventure\n" + Block("Floor", -100, -30, 100, 0));
  world.Run(2);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(GameManager::timeScale(), 1);
  EXPECT_FALSE(GameManager::dialogueIsPlaying) << "the pause menu would stay shut";
}

TEST_F(BoboTest, DozesWhenLeftAloneAndIgnoresInputUnderAMenu) {
  Build();
  // Shortened so that four seconds are enough for him to fall asleep.
  bobo->visualSleep_delay = 2;
  world.RunSeconds(4);
  EXPECT_EQ(bobo->CurrentExpression(), expressionEnum::closed);
  EXPECT_NEAR(bobo->TopPoint().y, 2 - 0.55f, 0.03f);

  GameManager::OpenedMenu = 1;
  world.Tap("Jump");
  // Under an open menu the jump must not even wake him. After it closes, a tap on Horizontal does.
  EXPECT_TRUE(bobo->visualSleep_isSleeping);
  GameManager::OpenedMenu = 0;
  world.Tap("Horizontal");
  EXPECT_FALSE(bobo->visualSleep_isSleeping);
  EXPECT_EQ(bobo->CurrentExpression(), expressionEnum::none);
}

TEST_F(BoboTest, ScriptedWalksJumpObstaclesAndAStatePackHandsHimBack) {
  // The wall is 3 high, within reach of his jump of about 5.3, so a walk to x 12 has to go over
  // it.
  Build(Block("Wall", 5, 0, 7, 3) + "- {name: A, position: [-6, 1]}\n- {name: B, position: [-2, 1]}\n");
  // Taken before the first order, while the player still steers him, so that setting it at the end
  // gives control back.
  const NPC::StatePack playing = bobo->GetStatePack();
  bobo->WalkTo({12, 0}, direction::left);
  // Being on target isn't enough by itself, as he could still be in the air.
  ASSERT_TRUE(world.RunUntil([&] { return bobo->onTarget && state() == State::Walk; }));
  world.RunSeconds(1);
  EXPECT_NEAR(position().x, 12, 0.31f);
  // He arrives walking to the right, so facing left can only come from the direction given with
  // the order.
  EXPECT_EQ(bobo->legSystem->legs[0]->orientation, -1);

  bobo->MultiWalkTo({&world.Find("/A").transform(), &world.Find("/B").transform()});
  // He must be seen close to A at -6 before onTarget is asked for, which proves that he didn't go
  // straight to B.
  ASSERT_TRUE(world.RunUntil([&] { return position().x < -5.5f; }));
  ASSERT_TRUE(world.RunUntil([&] { return bobo->onTarget; }));
  EXPECT_NEAR(position().x, -2, 0.4f);

  bobo->SetStatePack(playing);
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
}

TEST_F(BoboTest, FollowsPursuesAndWandersWithinHisArea) {
  Build(R"(
- {name: Friend, prefab: npcs/villagers/farmer, position: [12, 1.4]}
- {name: Yard, components: {WorldBounds: {bounds: [-8, 0, -2, 5]}}}
)");
  NPC& friendly = world.Get<NPC>("/Friend");
  bobo->BehaviorStart_Follow(&friendly);
  world.RunSeconds(8);
  EXPECT_NEAR(position().x, 12 - (1.4f + 1), 0.4f) << "as far off as both bodies are wide";

  // Set before the pursuit, which needs an area. Its bounds run from -8 to -2, so the middle where
  // he must stop is -5, although the friend is at 12.
  bobo->wanderRect = &world.Get<WorldBounds>("/Yard");
  bobo->BehaviorStart_Pursue(&friendly, 1, nullptr);
  world.RunSeconds(6);
  EXPECT_NEAR(position().x, -5, 0.5f) << "a pursuit goes no further than the middle of the area";

  bobo->BehaviorStart_Wander();
  // Starts out empty and grows with each position, so after a minute it holds the whole stretch he
  // has wandered over. The width check rules out that he merely stood still inside the area.
  Rect visited = Rect::Nothing();
  for (int second = 0; second < 60; ++second) {
    world.RunSeconds(1);
    visited.Include(position());
  }
  EXPECT_GT(visited.width(), 2);
  EXPECT_TRUE(visited.min.x > -8 && visited.max.x < -2);
}

TEST_F(BoboTest, DancesUntilToldToStopAndOnlyDabsWhenNotDancing) {
  Build();
  int dabs = 0;
  bobo->Event_OnDab.Add([&] { ++dabs; });
  bobo->Dance(true);
  // Standing still his top is at 2, so dipping below 1.7 shows that the dance is moving him.
  EXPECT_TRUE(world.RunUntil([&] { return bobo->TopPoint().y < 1.7f; }, 1));
  world.Tap("Dialogue");
  EXPECT_EQ(dabs, 0);
  bobo->Dance(false);
  // One frame lets the end of the dance take effect before the next tap.
  world.Run();
  world.Tap("Dialogue");
  world.RunSeconds(1);
  EXPECT_EQ(dabs, 1);
  EXPECT_NEAR(bobo->TopPoint().y, 2, 0.03f);
}

TEST_F(BoboTest, OrdersThatLackWhatTheyNeedAreLoggedAndSkipped) {
  Build();
  bobo->MultiWalkTo({});
  // He is told to pursue himself with no area set, and must log it and leave the player in
  // control.
  bobo->BehaviorStart_Pursue(bobo.get(), 1, nullptr);
  EXPECT_EQ(NPCHelpers::GetEndNPC(1, {}), nullptr);
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
  EXPECT_TRUE(world.Logged("no points") && world.Logged("no area") && world.Logged("no character"));
}

TEST_F(BoboTest, SurvivesTenMinutesOfRandomInput) {
  world.Load("workshop/moves");
  bobo = &world.Get<Bobo>("/Bobo");
  // A fixed seed makes each run draw the same inputs, so the frame number printed with a failure
  // is enough to reach it again.
  Rng dice(7);
  // 36000 frames, which is ten minutes at 60 frames a second.
  for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
    // A chance of 0.03 per frame changes the direction about every 33 frames, long enough to get
    // up to speed in between.
    if (dice.Value() < 0.03f) world.Hold("Horizontal", static_cast<float>(dice.Range(-1, 2)));
    if (dice.Value() < 0.01f) world.Hold("Vertical", static_cast<float>(dice.Range(-1, 2)));
    if (dice.Value() < 0.02f) world.Hold("Roll", dice.Value() < 0.25f);
    for (const char* button : {"Jump", "Action", "Dialogue"}) {
      if (dice.Value() < 0.06f) world.Hold(button, dice.Value() < 0.5f);
    }
    // A tour of the whole course, one way or the other.
    if (frame % 1200 == 0 && !bobo->isDead) bobo->Teleport({dice.Range(-10.f, 150.f), 12});
    // Comes halfway between two teleports, so in each 1200 frames he is moved once and killed
    // once, 30 times each in the whole run.
    if (frame % 1200 == 600) bobo->Kill(Vec2(dice.Range(-10.f, 150.f), 12));
    world.Run();
    // Checked in every frame, because a value that isn't finite spreads quickly and would hide
    // where it began.
    ASSERT_TRUE(IsFinite(position()) && IsFinite(foot(0)) && IsFinite(foot(1))) << frame;
    ASSERT_GT(position().y, -12) << "through the ground in frame " << frame;
    ASSERT_FALSE(world.hasFaults()) << frame;
  }
}

}  // namespace
