// A sheet with a round hole, and a coloured one peeping out from under it. At a _Scale of 1 both clear the screen.
uniform float _Scale;
uniform vec4 _Rim;

vec4 Shade(vec4 color) {
  float reach = length(_ScreenSize) * 0.5;
  float fromCentre = distance(world.xy, _ScreenSize * 0.5);
  float hole = _Scale * (reach + 2.0);
  float rim = hole + min(hole * 0.3, reach * 0.035);
  vec3 paper = mix(_Rim.rgb, color.rgb, smoothstep(rim - 1.5, rim, fromCentre));
  return vec4(paper, color.a * smoothstep(hole - 1.5, hole, fromCentre));
}
