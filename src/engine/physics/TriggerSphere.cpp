/*
 * Enters each ball into `Space` when it is created, and leaves the search for pairs and the
 * raising of events to it.
 */
#include "engine/physics/TriggerSphere.h"

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Space.h"

namespace engine {

void TriggerSphere::Describe(Type<TriggerSphere>& type) {
  type.Order(Order::Engine).Field("radius", &TriggerSphere::radius).Field("center", &TriggerSphere::center);
  type.Shorthand("radius");
}
ENGINE_COMPONENT(TriggerSphere);

// The negated test also reports a radius that is not a number.
void TriggerSphere::Validate(Problems& problems) const {
  if (!(radius >= 0)) problems.Add("a sphere's radius can't be negative");
}

void TriggerSphere::OnCreate() { Space::Get().Add(*this); }

float TriggerSphere::worldRadius() const {
  // A mirrored object has a negative scale, hence `abs`: radius 0.5 under a scale of (1, -3, 2)
  // gives 1.5.
  const Vec3 scale = glm::abs(transform().scale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

bool TriggerSphere::IsTouching(const TriggerSphere& other) const { return Space::Get().Touching(*this, other); }

}  // namespace engine
