// For including: what the weather and the story do to all of the world's colours.
uniform bool _NIGHT_GLOBAL;
uniform float _NightValue;
uniform bool _FADING;
uniform vec4 _FadingFrom;
uniform vec4 _FadingTo;
uniform float _FadingStart;

const vec3 night = vec3(0.66, 0.69, 0.88);
const float fadeSeconds = 1.0;

vec4 InDaylight(vec4 color) {
  if (_NIGHT_GLOBAL) color.rgb *= mix(vec3(1.0), night, clamp(_NightValue, 0.0, 1.0));
  if (_FADING) color.rgb *= mix(_FadingFrom.rgb, _FadingTo.rgb, smoothstep(0.0, fadeSeconds, _Time - _FadingStart));
  return color;
}
