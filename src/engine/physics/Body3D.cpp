/*
 * Moves a rigid body by added forces, gravity and drag. Creation enters the body in Space and
 * destruction takes it out. Callers add forces and torques between steps; Advance turns the sums
 * into velocities, writes the resulting pose to the transform and zeroes the sums.
 */
#include "engine/physics/Body3D.h"

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Space.h"

namespace engine {

void Body3D::Describe(Type<Body3D>& type) {
  type.Order(Order::Engine)
      .Field("mass", &Body3D::mass)
      .Field("size", &Body3D::size)
      .Field("drag", &Body3D::drag)
      .Field("angularDrag", &Body3D::angularDrag)
      .Field("gravityScale", &Body3D::gravityScale);
}
ENGINE_COMPONENT(Body3D);

void Body3D::Validate(Problems& problems) const {
  // Written as a negated test so that NaN is reported too.
  if (!(mass > 0)) problems.Add("a body's mass must be above 0");
  if (!(size.x > 0 && size.y > 0 && size.z > 0)) problems.Add("a body's size must be above 0 along every axis");
  if (drag < 0 || angularDrag < 0) problems.Add("drag can't be negative");
}

void Body3D::OnCreate() { Space::Get().Add(*this); }

void Body3D::OnDestroy() { Space::Get().Remove(*this); }

Vec3 Body3D::inertia() const {
  const Vec3 square = size * size;
  // With mass 12 and size (1, 2, 3) this gives (13, 10, 5).
  return mass / 12 * Vec3(square.y + square.z, square.x + square.z, square.x + square.y);
}

Vec3 Body3D::VelocityAt(Vec3 point) const {
  return velocity_ + glm::cross(angularVelocity_, point - worldCenterOfMass());
}

void Body3D::AddForceAt(Vec3 force, Vec3 point) {
  force_ += force;
  torque_ += glm::cross(point - worldCenterOfMass(), force);
}

void Body3D::Advance(float seconds) {
  const Quat turn = transform().rotation();
  // The inertia is diagonal in the body's own axes, so the torque is divided there.
  const Vec3 localTorque = glm::conjugate(turn) * torque_;
  const Vec3 localAcceleration = localTorque / inertia();
  const Vec3 gravity = WithZ(Physics::gravity) * gravityScale;
  // Dividing slows the body without ever reversing it: by drag alone, a speed of 10 at drag 1 over
  // 0.5 s becomes 6.67.
  velocity_ = (velocity_ + (gravity + force_ / mass) * seconds) / (1 + drag * seconds);
  angularVelocity_ = (angularVelocity_ + turn * localAcceleration * seconds) / (1 + angularDrag * seconds);
  force_ = torque_ = Vec3(0);

  // Must be read before the rotation is written, since worldCenterOfMass goes through the
  // transform.
  const Vec3 center = worldCenterOfMass() + velocity_ * seconds;
  const Quat spin(0, angularVelocity_.x, angularVelocity_.y, angularVelocity_.z);
  // The sum is no longer a unit quaternion, hence the normalizing.
  transform().SetRotation(glm::normalize(turn + spin * turn * (seconds / 2)));
  // Turning happens about the centre of mass, which the object's origin need not be.
  transform().SetPosition(transform().position() + center - worldCenterOfMass());
}

}  // namespace engine
