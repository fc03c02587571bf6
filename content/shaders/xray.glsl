// A cover that the x-ray view sees through, around the player.
#include "daylight"

uniform bool _XRAY_GLOBAL;
uniform float _XRayRadius;
uniform vec4 _BoboPosition;

vec4 Shade(vec4 color) {
  if (_XRAY_GLOBAL) color.a *= mix(0.15, 1.0, smoothstep(-0.1, 0.0, distance(world.xy, _BoboPosition.xy) - _XRayRadius));
  return InDaylight(color);
}
