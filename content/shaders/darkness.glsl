// A dark sheet with a hole of two rings around each light: x, y, radius and intensity.
uniform vec4 _Lights[32];
uniform int _LightsLength;

vec4 Shade(vec4 color) {
  float dark = 1.0;
  for (int i = 0; i < min(_LightsLength, 32); ++i) {
    vec4 light = _Lights[i];
    float reach = distance(world.xy, light.xy) / max(light.z * (1.0 + 0.012 * sin(_Time * 5.0 + float(i))), 0.001);
    float lit = 1.0 - 0.45 * smoothstep(0.71, 0.72, reach) - 0.55 * smoothstep(0.99, 1.0, reach);
    dark *= 1.0 - clamp(lit * light.w, 0.0, 1.0);
  }
  // The sheet thins out towards its left and right edges, where one walks in.
  float edge = smoothstep(0.0, 0.06, min(uv.x, 1.0 - uv.x));
  return vec4(color.rgb, color.a * dark * edge);
}
