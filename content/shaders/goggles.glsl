// The picture through a bulging lens, with its colours coming apart.
uniform float _Intensity;

vec4 Shade(vec4 color) {
  vec2 fromCentre = uv - 0.5;
  vec2 bulge = fromCentre * dot(fromCentre, fromCentre) * _Intensity;
  return vec4(texture(_MainTex, uv - bulge * 0.9).r, texture(_MainTex, uv - bulge).g, texture(_MainTex, uv - bulge * 1.1).b, 1.0);
}
