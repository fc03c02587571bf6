// Bands of colour that sweep round their middle, faded by _Alpha.
uniform float _Alpha;
vec4 Shade(vec4 color) {
  vec2 p = uv - 0.5;
  float band = 0.5 + 0.5 * sin(atan(p.y, p.x) * 6.0 + _Time * 3.0 - length(p) * 14.0);
  vec3 tint = mix(vec3(1.0, 0.85, 0.35), vec3(1.0, 0.45, 0.7), band);
  float fade = clamp(1.0 - length(p) * 2.0, 0.0, 1.0);
  return vec4(tint * color.rgb, color.a * fade * _Alpha);
}
