#pragma once

#include <span>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/physics/Native.h"

namespace engine {

/// Turns a collider's outline into the convex shapes that the solver knows. What has no area is left out.
class ShapeSink {
 public:
  ShapeSink(const glm::mat3x2& toBody, Callback<void(const b2Shape&)> add) : toBody_(toBody), add_(std::move(add)) {}

  void Circle(float radius);
  void Box(Vec2 size);
  void Capsule(Vec2 size);
  /// Fills by the even-odd rule.
  void Polygon(std::vector<std::vector<Vec2>> paths);
  void Line(std::span<const Vec2> points, float radius);

 private:
  Vec2 ToBody(Vec2 point) const { return toBody_ * Vec3(point, 1); }
  Vec2 scale() const { return {glm::length(toBody_[0]), glm::length(toBody_[1])}; }

  // These take points in the body's space.
  void AddCircle(Vec2 center, float radius);
  void AddBar(Vec2 from, Vec2 to, float radius);
  void AddConvex(std::span<const Vec2> corners);

  glm::mat3x2 toBody_;
  Callback<void(const b2Shape&)> add_;
};

}  // namespace engine
