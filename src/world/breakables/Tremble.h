#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

/// One frame of the shudder of something that has just cracked. False once the time is up and the mesh back in place.
inline bool Tremble(engine::Transform& mesh, float& secondsLeft) {
  constexpr float radius = 0.1f;
  const bool trembling = secondsLeft > 0;
  mesh.SetLocalPosition(trembling ? engine::WithZ(engine::Random().InsideUnitCircle() * radius) : engine::Vec3(0));
  if (trembling) secondsLeft -= engine::Time::delta();
  return trembling;
}
