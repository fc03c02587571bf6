// Slanting streaks, one to a cell of a grid that slides down over the world.
uniform float _Speed;
uniform float _Spacing;

float Scatter(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

vec4 Shade(vec4 color) {
  vec2 at = vec2(world.x - world.y * 0.2, world.y + mod(_Time, 600.0) * _Speed) / vec2(_Spacing, _Spacing * 7.0);
  at.y += Scatter(vec2(floor(at.x), 0.0));
  vec2 inCell = fract(at) - vec2(0.1 + 0.8 * Scatter(mod(floor(at), 64.0)), 0.5);
  float streak = (1.0 - smoothstep(0.015, 0.035, abs(inCell.x))) * (1.0 - smoothstep(0.03, 0.08, abs(inCell.y)));
  return vec4(color.rgb, color.a * streak);
}
