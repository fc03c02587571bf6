/*
 * Each physics step, an effector goes through the triggers on its own object, picks out the solid
 * colliders of dynamic bodies touching them, and hands each one to its subclass's force law. One
 * law is a directed push with drag; the other lifts and slows by submerged area, found by clipping
 * the collider's outlines at the surface. Bodies are moved only through forces and torques, and
 * drag is capped by the step length. A separate component pushes the body on its own object and
 * needs no trigger.
 */
#include "engine/physics/Effector.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

struct Submerged {
  float area = 0;
  Vec2 center{0};
};

// Walks the closed outline edge by edge, keeping corners at or below the level and adding a point
// where an edge crosses it. A square from (0, 0) to (2, 2) cut at 1 gives (0, 0), (2, 0), (2, 1),
// (0, 1). A level edge never counts as crossing, so its equal heights never reach `InverseLerp`.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& outline, float level) {
  std::vector<Vec2> clipped;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    if (from.y <= level) clipped.push_back(from);
    if ((from.y <= level) != (to.y <= level)) clipped.push_back(Lerp(from, to, InverseLerp(from.y, to.y, level)));
  }
  return clipped;
}

Submerged PartBelow(const Collider& collider, float level, Vec2 origin) {
  Submerged part;
  for (const std::vector<Vec2>& outline : collider.outlines()) {
    const std::vector<Vec2> wet = ClipBelow(outline, level);
    for (size_t i = 0; i < wet.size(); ++i) {
      const Vec2 a = wet[i] - origin, b = wet[(i + 1) % wet.size()] - origin;
      // Signed triangles from `origin` add up to the area, positive for counter-clockwise
      // outlines. Until the division below, `center` holds a sum weighted by area: a third of a +
      // b, times half the cross product.
      part.area += Cross(a, b) / 2;
      part.center += (a + b) * (Cross(a, b) / 6);
    }
  }
  if (part.area > 0) part.center = origin + part.center / part.area;
  return part;
}

/// Drag that stops a light body within one step, but never turns it round.
float LimitedDrag(float drag, float mass) { return std::min(drag, mass / Time::step()); }

}  // namespace

void Effector::Describe(Type<Effector>& type) { type.Order(Order::Engine).Field("layers", &Effector::layers); }

void Effector::OnPhysicsStep() {
  for (const Collider* area : object().GetAll<Collider>()) {
    if (!area->isTrigger()) continue;
    // A body with several colliders in the trigger is affected once for each of them.
    for (Collider* visitor : area->touching()) {
      Body* body = visitor->isTrigger() ? nullptr : visitor->body();
      if (body && body->type() == BodyType::Dynamic && layers.Has(visitor->object().layer())) Affect(*visitor, *body);
    }
  }
}

void AreaEffector::Describe(Type<AreaEffector>& type) {
  type.Base<Effector>().Field("forceAngle", &AreaEffector::forceAngle);
  type.Field("forceMagnitude", &AreaEffector::forceMagnitude).Field("drag", &AreaEffector::drag);
}
ENGINE_COMPONENT(AreaEffector);

void AreaEffector::Affect(Collider&, Body& body) {
  const Vec2 push = Rotated(right2, transform().angle() + forceAngle) * forceMagnitude;
  body.AddForce(push - body.velocity() * LimitedDrag(drag * body.mass(), body.mass()));
}

void BuoyancyEffector::Describe(Type<BuoyancyEffector>& type) {
  type.Base<Effector>().Field("surfaceLevel", &BuoyancyEffector::surfaceLevel);
  type.Field("density", &BuoyancyEffector::density).Field("drag", &BuoyancyEffector::drag);
  type.Field("angularDrag", &BuoyancyEffector::angularDrag).Field("flow", &BuoyancyEffector::flow);
}
ENGINE_COMPONENT(BuoyancyEffector);

void BuoyancyEffector::Affect(Collider& collider, Body& body) {
  const Submerged wet = PartBelow(collider, transform().PointToWorld(up * surfaceLevel).y, body.position());
  if (wet.area <= 1e-5f) return;
  // Pushing at the submerged part's centre, not the body's, also turns a body that floats askew.
  body.AddForceAt((flow - Physics::gravity * density) * wet.area, wet.center);
  body.AddForce(-body.velocity() * LimitedDrag(drag * wet.area, body.mass()));
  // Scaling by inertia over mass turns the cap of mass / step into inertia / step, its counterpart
  // for turning.
  const float turnDrag = LimitedDrag(angularDrag * wet.area, body.mass()) * body.inertia() / body.mass();
  body.AddTorque(-body.angularVelocity() * degToRad * turnDrag);
}

void ConstantForce::Describe(Type<ConstantForce>& type) {
  type.Order(Order::Engine).Field("force", &ConstantForce::force);
  type.Field("relativeForce", &ConstantForce::relativeForce).Field("torque", &ConstantForce::torque);
}
ENGINE_COMPONENT(ConstantForce);

void ConstantForce::OnPhysicsStep() {
  Body& body = object().Require<Body>();
  body.AddForce(force + Rotated(relativeForce, body.angle()));
  body.AddTorque(torque);
}

}  // namespace engine
