/*
 * Moves its object to the nearest grid point on each update, without keeping the remainder.
 */
#include "geometry/effects/PixelSnapper.h"

#include "engine/content/Type.h"

using namespace engine;

namespace Bobolulu::Pixel {

void PixelSnapper::Describe(Type<PixelSnapper>& type) { type.Field("PixelsPerMeter", &PixelSnapper::PixelsPerMeter); }
ENGINE_COMPONENT(PixelSnapper);

void PixelSnapper::Validate(Problems& problems) const {
  // The grid step is one divided by this, so 0 would give no usable step.
  if (PixelsPerMeter < 1) problems.Add("PixelsPerMeter must be at least 1");
}

Vec3 PixelSnapper::Round(Vec3 v, float snapValue) {
  // At 16 pixels, 1.04 is 16.64 steps, which rounds to 17 and gives 1.0625.
  return {engine::Round(v.x / snapValue) * snapValue, engine::Round(v.y / snapValue) * snapValue, v.z};
}

Vec3 PixelSnapper::SetPosition(Vec3 position) {
  const Vec3 snapped = Round(position, 1 / static_cast<float>(PixelsPerMeter));
  transform().SetPosition(snapped);
  return snapped;
}

}  // namespace Bobolulu::Pixel
