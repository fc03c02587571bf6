// The lake of the robot's fight: sheets of paper below a wavy surface. The texture's offset lowers the surface, so
// that an offset of 0 shows the mesh full of water and an offset of 1 shows none of it.
#include "daylight"

vec4 Shade(vec4 color) {
  float below = (1.0 - uv.y) * 5.0 + 0.06 * sin(world.x * 1.1 + _Time * 1.7);
  if (below < 0.0) return vec4(0.0);
  float sheet = floor(clamp(below * 1.6 + 0.35, 0.0, 3.0));
  return InDaylight(vec4(color.rgb * (1.08 - 0.09 * sheet), min(1.0, color.a + 0.05 * sheet)));
}
