// Molten rock in paper: a bright crust along a rolling surface, slow blobs of heat drifting through it, and darker
// sheets further down. `_Height` is the mesh's height in world units, so that the sheets keep their thickness
// however the mesh is scaled.
#include "daylight"

uniform vec4 _Hot;
uniform float _Height;

vec4 Shade(vec4 color) {
  float height = max(_Height, 0.5);
  float wave = 0.18 * sin(world.x * 0.8 + _Time * 1.4) + 0.1 * sin(world.x * 2.1 - _Time * 0.9);
  float below = (1.0 - uv.y) * height - 0.3 + wave;
  if (below < 0.0) return vec4(0.0);
  if (below < 0.28) return InDaylight(vec4(_Hot.rgb, 1.0));
  float heat = sin(world.x * 0.55 + _Time * 0.5 + 1.7 * sin(world.y * 0.9 - _Time * 0.3)) *
               sin(world.x * 0.23 - _Time * 0.35 + world.y * 0.7);
  float sheet = floor(clamp(below * 0.9, 0.0, 3.0));
  vec3 shade = color.rgb * (1.0 - 0.14 * sheet);
  if (heat > 0.55 - 0.1 * sheet) shade = mix(shade, _Hot.rgb, 0.6);
  return InDaylight(vec4(shade, 1.0));
}
