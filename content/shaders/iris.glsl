// A sheet with a round hole, and a coloured one peeping out from under it. At a _Scale of 1 both clear the screen.
// The hole closes on _Focus, in the same pixels as the sheet.
uniform float _Scale;
uniform vec2 _Focus;
uniform vec4 _Rim;

float FarthestCorner(vec2 from) {
  vec2 across = max(from, _ScreenSize - from);
  return length(across);
}

vec4 Shade(vec4 color) {
  float reach = FarthestCorner(_Focus);
  float fromFocus = distance(world.xy, _Focus);
  float hole = _Scale * (reach + 2.0);
  float rim = hole + min(hole * 0.3, length(_ScreenSize) * 0.0175);
  vec3 paper = mix(_Rim.rgb, color.rgb, smoothstep(rim - 1.5, rim, fromFocus));
  return vec4(paper, color.a * smoothstep(hole - 1.5, hole, fromFocus));
}
