#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Bobolulu::Navigation {

/// Predicts where a jump goes, for laying out graphs.
class JumpTrajectory {
 public:
  JumpTrajectory(engine::Vec2 position, engine::Vec2 velocity, float drag, float gravity, float maxTime, float deltaT);
  /// `maxSpeed` is signed, and `jumpPower` is the jump's height.
  static JumpTrajectory FromNPC(engine::Vec2 p, float maxSpeed, float jumpPower, float maxTime, float deltaT);

  /// The current point and one for each step. The fields are left at the last.
  std::vector<engine::Vec2> Trajectory();

  /// As debug lines that stay for five seconds.
  static void DrawTrajectory(engine::Vec2 p, engine::Vec2 v, float drag, float g, float maxTime, float deltaT);
  static void DrawJumpTrajectory(engine::Vec2 p, float walkingSpeed, float jumpHeight, float drag, float g,
                                 float maxTime, float deltaT);

  engine::Vec2 Position, Velocity;
  bool Falling;
  float Time = 0;
  float Distance = 0;

 private:
  float _drag, _gravity, _maxTime, _deltaT;
};

}  // namespace Bobolulu::Navigation
