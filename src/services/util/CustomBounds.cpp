#include "services/util/CustomBounds.h"

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/MathHelpers.h"

using engine::Vec2;

void CustomBounds::Describe(engine::Type<CustomBounds>& type) {
  type.Order(Tier::Modules)
      .Field("selfTransform", &CustomBounds::selfTransform)
      .Field("radius", &CustomBounds::radius)
      .Field("offset", &CustomBounds::offset)
      .Field("visibilityRenderer", &CustomBounds::visibilityRenderer)
      .Shorthand("radius");
}
ENGINE_COMPONENT(CustomBounds);

void CustomBounds::OnCreate() {
  if (!selfTransform) selfTransform = &transform();
}

Vec2 CustomBounds::GetClosestPoint(Vec2 fromPoint) const {
  return GetProjectedClosestPoint(selfTransform->position2(), fromPoint);
}

Vec2 CustomBounds::GetProjectedClosestPoint(Vec2 projectedPos, Vec2 fromPoint) const {
  const Vec2 center = GetPotentialCenter(projectedPos);
  return center + MathHelpers::ClosestPointOnCircle(center, radius, fromPoint);
}

bool CustomBounds::isVisible() const {
  return MathHelpers::RectAndCircleIntersection(GetCenter(), radius, LevelSpecific::S->BoboCam->camRect());
}

bool CustomBounds::isVisibleAtProjectedPoint(Vec2 projectedPos) const {
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  return camera.Contains(GetProjectedClosestPoint(projectedPos, camera.camRig->position2()));
}
