/*
 * Tests points against a fixed world rectangle and draws random positions from it.
 */
#include "services/util/WorldBounds.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"

void WorldBounds::Describe(engine::Type<WorldBounds>& type) {
  type.Field("bounds", &WorldBounds::bounds).Shorthand("bounds");
}
ENGINE_COMPONENT(WorldBounds);

bool WorldBounds::IsInRect(engine::Vec2 point) const {
  // Two areas side by side thus never both claim a point on their shared edge.
  return bounds.Contains(point) && point.x < bounds.max.x && point.y < bounds.max.y;
}

engine::Vec2 WorldBounds::GetRandomPosition() const {
  // Each position takes two draws from the shared generator, x before y.
  const float x = engine::Random().Range(bounds.min.x, bounds.max.x);
  return {x, engine::Random().Range(bounds.min.y, bounds.max.y)};
}
