#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

/// Within 0.05 on both axes.
inline bool HasReached(engine::Vec2 position, engine::Vec2 target) {
  return std::abs(position.x - target.x) < 0.05f && std::abs(position.y - target.y) < 0.05f;
}

/// One physics step of closing `rate` times the gap a second. True in the step that lands the body on the target.
inline bool Glide(engine::Body& body, engine::Vec2 target, float rate) {
  const bool arrived = HasReached(body.position(), target);
  body.MovePosition(arrived ? target : engine::Lerp(body.position(), target, rate * engine::Time::step()));
  return arrived;
}
