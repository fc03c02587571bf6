// Sheets of paper, each a little darker, with a wavy edge; the colour is the material's.
#include "daylight"

vec4 Shade(vec4 color) {
  float sheet = floor(clamp((1.0 - uv.y) * 3.6 + 0.35 + 0.05 * sin(world.x * 1.3 + _Time), 0.0, 3.0));
  return InDaylight(vec4(color.rgb * (1.08 - 0.09 * sheet), min(1.0, color.a + 0.04 * sheet)));
}
