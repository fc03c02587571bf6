// Pass 0 shrinks, 1 blurs upright, 2 sideways, and 3 multiplies the blurred picture into the sharp one.
uniform vec4 _Parameter;
uniform sampler2D _SecondaryTex;

vec4 Blurred(vec2 direction) {
  vec2 stride = direction * _Parameter.x / vec2(textureSize(_MainTex, 0));
  vec4 sum = vec4(0.0);
  for (int i = -3; i <= 3; ++i) sum += texture(_MainTex, uv + stride * float(i)) * float(4 - abs(i));
  return sum / 16.0;
}

vec4 Shade(vec4 color) {
  if (_Pass == 1) return Blurred(vec2(0.0, 1.0));
  if (_Pass == 2) return Blurred(vec2(1.0, 0.0));
  if (_Pass == 3) color.rgb *= mix(vec3(1.0), texture(_SecondaryTex, uv).rgb, _Parameter.x);
  return color;
}
