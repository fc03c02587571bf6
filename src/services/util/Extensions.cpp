#include "services/util/Extensions.h"

#include "core/LevelSpecific.h"
#include "engine/physics/Collider.h"

void Physics2DExtensions::AddForce(engine::Body& body, engine::Vec2 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      return body.AddForce(force);
    case ForceMode::Impulse:
      return body.AddForce(force / engine::Time::step());
    case ForceMode::VelocityChange:
      return body.AddForce(force * body.mass() / engine::Time::step());
    case ForceMode::Acceleration:
      return body.AddForce(force * body.mass());
  }
}

bool Collider2DExtension::IsBobo(engine::Collider& collider) { return LevelSpecific::S->IsBobo(&collider); }
