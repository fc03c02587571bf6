// Rows of dots that swell, from one side to the other, until they cover everything at a _Progress of 0.
uniform float _Progress;
uniform vec4 _Rim;

vec4 Shade(vec4 color) {
  const float rows = 7.0;
  vec2 grid = uv * vec2(_ScreenSize.x / _ScreenSize.y, 1.0) * rows;
  float swell = clamp((1.0 - _Progress) * 2.0 - uv.x, 0.0, 1.0);
  float fromCentre = length(fract(grid) - 0.5);
  float pixel = rows / _ScreenSize.y;
  float radius = swell * 0.85 - pixel;
  vec3 paper = mix(color.rgb, _Rim.rgb, smoothstep(radius - 0.08 - pixel, radius - 0.08, fromCentre));
  return vec4(paper, color.a * (1.0 - smoothstep(radius - pixel, radius, fromCentre)));
}
