// A screen with no signal: grey snow that boils, and a brighter band that rolls down it.
uniform float _Cells;

float Grain(vec2 cell, float frame) { return fract(sin(dot(cell + frame * vec2(1.7, 9.2), vec2(12.9898, 78.233))) * 43758.5453); }

vec4 Shade(vec4 color) {
  float cells = _Cells > 0.0 ? _Cells : 48.0;
  float frame = floor(_Time * 24.0);
  float grain = Grain(floor(uv * vec2(cells * 1.5, cells)), frame);
  float band = smoothstep(0.0, 0.08, 0.08 - abs(fract(uv.y - _Time * 0.35) - 0.5) + 0.42) * 0.25;
  return vec4(color.rgb * (0.45 + 0.55 * grain + band), color.a);
}
