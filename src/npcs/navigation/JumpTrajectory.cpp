/*
 * Steps a jump's flight through time and returns or draws the points on its way. A height becomes
 * a take-off speed first, then Trajectory moves the body. It works on the object's own fields, so
 * a second call goes on from where the first ended.
 */
#include "npcs/navigation/JumpTrajectory.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"

using namespace engine;

namespace Bobolulu::Navigation {
namespace {

// The speed that just reaches the height, from v² = 2gh with gravity negative: -10 and 5 give 10.
float TakeOffSpeed(float gravity, float height) { return std::sqrt(-2 * gravity * height); }

}  // namespace

JumpTrajectory::JumpTrajectory(Vec2 position, Vec2 velocity, float drag, float gravity, float maxTime, float deltaT)
    : Position(position),
      Velocity(velocity),
      Falling(velocity.y <= 0),
      _drag(drag),
      _gravity(gravity),
      _maxTime(maxTime),
      _deltaT(deltaT) {}

JumpTrajectory JumpTrajectory::FromNPC(Vec2 p, float maxSpeed, float jumpPower, float maxTime, float deltaT) {
  return {p, {maxSpeed, TakeOffSpeed(Physics::gravity.y, jumpPower)}, 0, Physics::gravity.y, maxTime, deltaT};
}

std::vector<Vec2> JumpTrajectory::Trajectory() {
  std::vector<Vec2> points{Position};
  // The frame time, which callers pass as the step, is 0 during a pause.
  if (_deltaT <= 0) return points;
  for (Time = 0; Time < _maxTime; Time += _deltaT) {
    // The velocity changes first, so the step moves by the new one: 10 up at gravity -10, step 0.1
    // and no drag drops to 9 and rises by 0.9.
    Velocity = (Velocity + up2 * _gravity * _deltaT) * (1 - _deltaT * _drag);
    Position += _deltaT * Velocity;
    Falling = Velocity.y <= 0;
    Distance += glm::length(_deltaT * Velocity);
    points.push_back(Position);
  }
  return points;
}

void JumpTrajectory::DrawTrajectory(Vec2 p, Vec2 v, float drag, float g, float maxTime, float deltaT) {
  const std::vector<Vec2> points = JumpTrajectory(p, v, drag, g, maxTime, deltaT).Trajectory();
  for (size_t i = 1; i < points.size(); ++i) DebugDraw::Line(WithZ(points[i - 1]), WithZ(points[i]), Color::white, 5);
}

void JumpTrajectory::DrawJumpTrajectory(Vec2 p, float walkingSpeed, float jumpHeight, float drag, float g,
                                        float maxTime, float deltaT) {
  DrawTrajectory(p, {walkingSpeed, TakeOffSpeed(g, jumpHeight)}, drag, g, maxTime, deltaT);
}

}  // namespace Bobolulu::Navigation
