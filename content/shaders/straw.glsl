// Swells around the point that runs along it, as much as _BumpSize says.
#ifdef VERTEX
uniform vec4 _BumpP;
uniform float _BumpSize;

vec3 Displace(vec3 at) {
  vec2 away = at.xy - _BumpP.xy;
  at.xy += away * 0.9 * _BumpSize * (1.0 - smoothstep(0.0, 0.8, length(away)));
  return at;
}
#else
#include "daylight"

vec4 Shade(vec4 color) { return InDaylight(color); }
#endif
