#pragma once

#include <vector>

#include "services/util/PathBase.h"

/// How an anchor's second handle follows the one that is moved.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// Cubic curves end to end, each taking an equal share of the way. Its points are local and run anchor, handle,
/// handle, anchor and so on; a handle belongs to the anchor beside it.
class Path_BezierSpline : public PathBase {
 public:
  static void Describe(engine::Type<Path_BezierSpline>& type);
  static int GetControlPointModeIndex(int pointIndex) { return (pointIndex + 1) / 3; }
  /// The index of the anchor that a point belongs to.
  static int GetPointFromIndex(int index) { return GetControlPointModeIndex(index) * 3; }

  Path_BezierSpline() { Reset(); }

  engine::Vec2 GetPoint(float t) const override;
  engine::Vec3 GetVelocity(float t) const;
  engine::Vec3 GetDirection(float t) const { return engine::Normalized(GetVelocity(t)); }

  int ControlPointCount() const { return static_cast<int>(points.size()); }
  int CurveCount() const { return (ControlPointCount() - 1) / 3; }
  engine::Vec3 GetControlPoint(int index) const { return points.at(index); }
  BezierControlPointMode GetControlPointMode(int index) const { return modes.at(GetControlPointModeIndex(index)); }
  BezierControlPointMode GetControlPointModeFromModeIndex(int i) const { return modes.at(i); }
  /// The index of the anchor nearest to a local position; -1 if there is none.
  int GetClosestPoint(engine::Vec2 position, int toExclude = -1) const;
  bool Loop() const { return loop; }

  void Reset();
  /// An anchor takes its handles along.
  void SetControlPoint(int index, engine::Vec3 point);
  void SetControlPointMode(int index, BezierControlPointMode mode);
  void SetLoop(bool looping);
  void AddPoint();
  /// Inserts an anchor at a world position between the two nearest. Returns the index of the handle before the new
  /// points.
  int AddPointAtPosition(engine::Vec3 position);
  /// Removes the anchor that the point belongs to, unless only one curve is left.
  void RemovePoint(int index);

  std::vector<engine::Vec3> points;
  std::vector<BezierControlPointMode> modes;  ///< One for each anchor; those left out are free.
  bool loop = false;

 private:
  /// The first point of the curve that `t` falls in, and how far along that curve it is.
  struct Place {
    const engine::Vec3* curve;
    float along;
  };

  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  Place Locate(float t) const;
  /// The point's neighbour, across the seam of a loop.
  int Before(int index) const { return index > 0 ? index - 1 : ControlPointCount() - 2; }
  int After(int index) const { return index + 1 < ControlPointCount() ? index + 1 : 1; }
  void EnforceMode(int index);
  void CloseLoop();
};
