// Leans away from the player, the more the higher up its drawing.
#ifdef VERTEX
uniform vec4 _BoboPosition;

vec3 Displace(vec3 at) {
  vec2 away = at.xy - _BoboPosition.xy;
  at.x += uv.y * clamp(away.x * 2.0, -0.5, 0.5) * (1.0 - smoothstep(0.8, 2.2, length(away)));
  return at;
}
#else
#include "daylight"

vec4 Shade(vec4 color) { return InDaylight(color); }
#endif
