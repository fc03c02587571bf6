// Swells around whoever travels through the pipe.
#ifdef VERTEX
uniform vec4 _BumpP;
uniform float _BumpSize;

vec3 Displace(vec3 point) {
  vec2 away = point.xy - _BumpP.xy;
  return point + vec3(away * _BumpSize * 0.75 * exp(-dot(away, away) * 0.7), 0.0);
}
#else
#include "daylight"

vec4 Shade(vec4 color) { return InDaylight(color); }
#endif
