// The world's usual shader.
#pragma keeps_alpha
#include "daylight"

uniform float _FadingTime;  // From 0 to 1 a body fades away.

vec4 Shade(vec4 color) { return InDaylight(vec4(color.rgb, color.a * (1.0 - clamp(_FadingTime, 0.0, 1.0)))); }
