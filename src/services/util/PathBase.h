#pragma once

#include "engine/scene/Component.h"

/// A way through the world that platforms, props and attacks follow without knowing its shape.
class PathBase : public engine::Component {
 public:
  static void Describe(engine::Type<PathBase>&) {}

  /// In the world, for `t` from 0 to 1.
  virtual engine::Vec2 GetPoint(float /*t*/) const { return {0, 0}; }
};
