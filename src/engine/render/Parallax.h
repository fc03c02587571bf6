#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws everything below it as a distant layer. Nothing is moved: each camera sees the layer shifted for itself, and
/// exactly as authored when it looks straight at this object.
class Parallax : public Component {
 public:
  static void Describe(Type<Parallax>& type);

  /// Takes the layer to where a camera at `eye` with that half height sees its `copy`th repetition.
  Mat4 ShiftFor(Vec2 eye, float viewSize, int copy = 0) const;

  Vec2 follow{0.5f};       ///< 0 stays with the world, 1 with the camera; below 0 is foreground.
  float repeatEvery = 0;   ///< Above 0, the layer repeats sideways without end.
  float authoredSize = 9;  ///< A camera that pulls back from this size shrinks the layer less, the more it follows.
};

}  // namespace engine
