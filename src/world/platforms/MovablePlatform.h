#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

/// A platform that jumps up for a while when a player bumps it from below.
class MovablePlatform : public engine::Component {
 public:
  static void Describe(engine::Type<MovablePlatform>& type);

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  int offset = 5;

 private:
  void OnStart() override;
  void OnContactEnter(const engine::Contact& contact) override;
  engine::Sequence _Jump();
  engine::Sequence _MoveTo(engine::Vec2 target);

  engine::Vec2 startPosition{0};
  engine::RunningSequence jump_;
};
