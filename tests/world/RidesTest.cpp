/*
 * Puts Bobo into vehicles and carriers, steers them with held axes and taps, and checks where they
 * take him and that he gets off properly. Boarding starts with a tap of the action, after which a
 * test waits for the vehicle's own flag before it steers. Getting off counts as done when he walks
 * again, with the links between rider and vehicle cleared where a test looks at them.
 */
#include "characters/Arena.h"
#include "engine/render/LineRenderer.h"
#include "world/carriers/AerialBucket.h"
#include "world/vehicles/NewBoboCar.h"
#include "world/vehicles/PedalBoat.h"
#include "world/vehicles/Zipline.h"

using namespace engine;

namespace {

class Rides : public Arena {
 protected:
  // The tap merely begins the boarding. Objects must therefore lie within his reach at the start,
  // and callers have to wait before they steer.
  void Board(const std::string& objects) {
    Build(objects, 2000);
    world.Tap("Action");
  }
};

TEST_F(Rides, TheCarDrivesBoostsOnceChargedAndLetsItsDriverOut) {
  Board("- {prefab: vehicles/car, position: [2, 0]}\n");
  NewBoboCar& car = world.First<NewBoboCar>();
  ASSERT_TRUE(world.RunUntil([&] { return car.active; }, 1));
  world.Hold("Horizontal");
  world.RunSeconds(2);
  EXPECT_NEAR(car.rb->velocity().x, 14.4f, 1);
  // Two seconds of driving are too few to charge the boost; the same tap works 3.2 seconds later.
  world.Tap("Jump");
  EXPECT_FALSE(car.Boost_Active) << "still charging";

  world.RunSeconds(3.2f);
  world.Tap("Jump");
  EXPECT_TRUE(car.Boost_Active);
  EXPECT_GT(car.rb->velocity().x, 20);
  // DeltaAngle wraps the difference, so a car that has rolled over by full turns still counts as
  // upright.
  EXPECT_NEAR(DeltaAngle(0, car.rb->angle()), 0, 15);

  world.Hold("Horizontal", 0);
  world.RunSeconds(1);
  world.Tap("Action");
  ASSERT_TRUE(Reaches(State::Walk));
  EXPECT_FALSE(bobo->CurrentVehicle || car.passenger || bobo->transform().parent());
  EXPECT_GT(position().x, 60);
  EXPECT_EQ(car.Boost_JaugeTransform->localScale().x, 0);
}

TEST_F(Rides, TheZiplineSagsAndThrowsItsRiderOffTheFarEnd) {
  Board("- {prefab: vehicles/zipline, position: [1, 0]}\n");
  Zipline& zipline = world.First<Zipline>();
  ASSERT_TRUE(world.RunUntil([&] { return zipline.ShouldDraw; }, 1));
  const float start = Time::now();
  ASSERT_TRUE(world.RunUntil([&] { return position().x > 10.9f; }));
  // The line hangs 2.1875 below a height of 3 here, which puts him at about 0.81.
  EXPECT_NEAR(position().y, 3 - 2.1875f, 0.05f);
  ASSERT_TRUE(Reaches(State::Fall));
  EXPECT_NEAR(Time::now() - start, 1, 0.05f);
  EXPECT_NEAR(velocity().x, 15, 1);
  // With the rider gone the line is drawn straight again, by its two ends.
  EXPECT_EQ(zipline.lineRendo->points.size(), 2u);
  EXPECT_TRUE(Reaches(State::Walk));
}

TEST_F(Rides, ThePipeCarriesAPlayerThereAndBack) {
  Build("- {prefab: vehicles/pipe, position: [0.5, 0]}\n");
  // He goes in at 0.5 and comes out at 12.5, then takes the same pipe back. Falling below -2 shows
  // that he travels under the ground and does not walk over it.
  for (const float exit : {12.5f, 0.5f}) {
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return position().y < -2; }, 2));
    ASSERT_TRUE(Reaches(State::Walk));
    world.RunSeconds(1);
    EXPECT_NEAR(position().x, exit, 0.3f);
    EXPECT_NEAR(position().y, 1.5f, 0.2f);
  }
}

TEST_F(Rides, TheBoatKeepsToItsLimitsAndItsHeight) {
  Board("- {prefab: vehicles/pedal_boat, position: [2.8, 0.8]}\n");
  PedalBoat& boat = world.First<PedalBoat>();
  ASSERT_TRUE(world.RunUntil([&] { return boat.active; }, 1));
  world.Hold("Horizontal");
  world.Tap("Jump");
  world.RunSeconds(0.5f);
  // The jump lifts the boat by 5 from its height of 0.8.
  EXPECT_NEAR(boat.rb->position().y, 5.8f, 0.2f);
  world.RunSeconds(5);
  // The limit is 30 units from the start, 2.8 + 30 = 32.8, and the height is back at 0.8 after the
  // jump.
  EXPECT_LT(glm::distance(boat.rb->position(), Vec2(32.8f, 0.8f)), 0.01f);
  EXPECT_NEAR(position().x, 32.5f, 0.1f);

  boat.Eject();
  EXPECT_TRUE(Reaches(State::Walk));
  EXPECT_FALSE(boat.passenger || bobo->CurrentVehicle);
}

TEST_F(Rides, AHitThrowsThePassengerBackOffTheBoat) {
  Board("- {prefab: vehicles/pedal_boat, position: [2.8, 0.8]}\n");
  PedalBoat& boat = world.First<PedalBoat>();
  ASSERT_TRUE(world.RunUntil([&] { return boat.active; }, 1));
  boat.OnHit();
  EXPECT_TRUE(Reaches(State::Walk));
  world.RunSeconds(1);
  EXPECT_LT(position().x, -2);
  EXPECT_LT(glm::distance(foot(0), position()), 2.5f) << "his feet left the pedals too";
}

TEST_F(Rides, TheClawPicksUpABallAndCarriesItAlong) {
  Build("- {prefab: vehicles/claw, position: [-40, 8]}\n- {prefab: interaction/ball, position: [-40, 0.6]}\n");
  // Lets go of the axis at the end, so moves can follow one another while the action, held
  // separately, keeps the claw closed.
  const auto holdFor = [&](std::string_view axis, float value, float seconds) {
    world.Hold(axis, value);
    world.RunSeconds(seconds);
    world.Hold(axis, 0);
  };
  holdFor("Vertical", -1, 3);
  world.Hold("Action");
  world.RunSeconds(1);
  holdFor("Vertical", 1, 2);
  holdFor("Horizontal", 1, 1);
  Body& ball = world.Get<Body>("/Ball");
  EXPECT_GT(ball.position().y, 2.5f);
  EXPECT_GT(ball.position().x, -37);
  // Letting go of the action drops the ball.
  world.Hold("Action", 0);
  world.RunSeconds(3);
  EXPECT_LT(ball.position().y, 1);
}

TEST_F(Rides, TheBucketLiftsItsRiderAndTurnsBackFromACeiling) {
  Build("- {prefab: vehicles/bucket, position: [5, 0]}\n" + Block("Ceiling", 20, 6, 30, 7) +
        "- {name: Blocked, prefab: vehicles/bucket, position: [25, 0]}\n");
  bobo->Teleport(Vec2(5, 3));
  world.RunSeconds(1);
  world.Tap("Action");
  // Activated from code because Bobo rides the other bucket. Both run for the same three seconds:
  // his rises, while this one meets the ceiling at y 6 and is back down at 0.55.
  world.Get<AerialBucket>("/Blocked").OnActivation();
  world.RunSeconds(3);
  EXPECT_NEAR(position().y, 7.6f, 0.3f);
  EXPECT_NEAR(world.Find("/Blocked/Bucket").transform().position().y, 0.55f, 0.05f);
}

}  // namespace
