#pragma once

#include "engine/scene/Component.h"

namespace Bobolulu::Pixel {

/// Keeps its object on a grid of pixels.
class PixelSnapper : public engine::Component {
 public:
  static void Describe(engine::Type<PixelSnapper>& type);

  /// Returns where it landed.
  engine::Vec3 SetPosition(engine::Vec3 position);
  /// Halves go to the even multiple; z is kept.
  static engine::Vec3 Round(engine::Vec3 v, float snapValue);

  int PixelsPerMeter = 16;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnUpdate() override { SetPosition(transform().position()); }
};

}  // namespace Bobolulu::Pixel
