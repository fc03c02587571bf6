#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A rigid body in space, for the few scenes that are driven through a landscape in depth rather than played across
/// the picture. It is no solver: nothing collides with it. It moves by the forces that code adds, such as springs
/// from casts at a `HeightField`, and by its gravity and drag.
///
/// Its pose is its transform's, so a write there places it and keeps its velocity. Each physics step, after the
/// step's `OnPhysicsStep`s, what was added in that step moves it, and is then cleared. Velocities and points are in
/// world space and angular velocities in degrees per second; torque is not converted from degrees.
class Body3D : public Component {
 public:
  static void Describe(Type<Body3D>& type);

  /// Its moments about its own axes through its centre of mass: those of a uniform box of `size` and `mass`.
  Vec3 inertia() const;
  /// In its own axes; its object's origin unless set.
  Vec3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(Vec3 local) { centerOfMass_ = local; }
  Vec3 worldCenterOfMass() const { return transform().PointToWorld(centerOfMass_); }

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  Vec3 angularVelocity() const { return angularVelocity_ * radToDeg; }
  void SetAngularVelocity(Vec3 degreesPerSecond) { angularVelocity_ = degreesPerSecond * degToRad; }
  /// Of the point of the body that is at `point` now.
  Vec3 VelocityAt(Vec3 point) const;

  void AddForce(Vec3 force) { force_ += force; }
  /// Pushes at a point, which also turns the body unless the force points through its centre of mass.
  void AddForceAt(Vec3 force, Vec3 point);
  void AddTorque(Vec3 torque) { torque_ += torque; }
  /// About its own axes.
  void AddRelativeTorque(Vec3 torque) { torque_ += transform().DirectionToWorld(torque); }

  /// Moves it by one step of `seconds`. The physics step calls it; a test may too.
  void Advance(float seconds);

  float mass = 1;
  Vec3 size{1};  ///< Of the box whose inertia it has.
  /// Each step divides the velocity by 1 + drag × step, and the angular velocity likewise.
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;  ///< Of the world's gravity, (0, -36, 0).

 private:
  void Validate(Problems& problems) const override;
  void OnCreate() override;
  void OnDestroy() override;

  Vec3 centerOfMass_{0};
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};  ///< In radians, so that the sums stay plain.
  Vec3 force_{0};
  Vec3 torque_{0};
};

}  // namespace engine
