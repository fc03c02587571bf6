// Dashes that march along a line from its start, _Dashes of them over its length.
uniform float _Dashes;
uniform float _March;

vec4 Shade(vec4 color) {
  float along = fract(uv.x * _Dashes - _Time * _March);
  return vec4(color.rgb, color.a * step(0.45, along));
}
