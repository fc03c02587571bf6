#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class BoboCamera;

/// Where a sound's origin lies in a camera's view, which decides its volume and pan.
class ScreenPlace {
 public:
  /// Without that camera the sound is heard as if it came from the centre.
  ScreenPlace(engine::Ref<BoboCamera> camera, engine::Vec3 position);
  /// As the first player sees it.
  explicit ScreenPlace(engine::Vec3 position);

  /// Radii are viewport distances from the centre.
  bool IsBeyond(float radius) const { return engine::SqrLength(offset_) > radius * radius; }
  /// 1 within the first radius, falling to 0 at the second.
  float Gain(float minRadius, float maxRadius) const;
  float pan() const;

 private:
  engine::Vec2 offset_{0};
};
