#pragma once

#include <vector>

#include "services/util/PathBase.h"

/// A straight line from the object.
class Path_Linear : public PathBase {
 public:
  static void Describe(engine::Type<Path_Linear>& type);

  engine::Vec2 GetPoint(float t) const override;

  engine::Vec2 SecondPoint{1, 1};  ///< Local.
};

/// Straight lines through local points.
class Path_LinearMultiple : public PathBase {
 public:
  static void Describe(engine::Type<Path_LinearMultiple>& type);

  engine::Vec2 GetPoint(float t) const override;
  /// Both points are local.
  engine::Vec2 GetClosestPoint(engine::Vec2 refPoint) const;

  std::vector<engine::Vec2> points{{0, 0}, {1, 1}};
  /// The share of the way that the segment from each point takes; the last is 0. Unless given, the real lengths.
  std::vector<float> distances;
  float totalDistance = 0;  ///< Unless given, the sum of `distances`.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  engine::Vec2 LocalPoint(float t) const;
};
