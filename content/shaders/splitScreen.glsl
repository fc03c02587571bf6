// Lays the second player's picture over the first's, beyond a paper strip that lies across the way between them.
uniform sampler2D _Camera2Tex;
uniform vec4 _Position1;
uniform vec4 _Position2;
uniform vec4 _BorderColor;
uniform float _BorderWidth;  // As a share of the screen's height.
uniform float _MergeDistance;

vec4 Shade(vec4 color) {
  vec2 apart = _Position2.xy - _Position1.xy;
  vec2 fromCentre = (uv - 0.5) * vec2(_ScreenSize.x / _ScreenSize.y, 1.0);
  float side = dot(fromCentre, normalize(apart));
  vec4 picture = mix(color, texture(_Camera2Tex, uv), step(0.0, side));

  // The strip thins as the players come together.
  float halfWidth = 0.5 * _BorderWidth * mix(0.3, 1.0, min(length(apart) / _MergeDistance, 1.0));
  float pixel = 1.0 / _ScreenSize.y;
  float shadow = 1.0 - smoothstep(halfWidth, halfWidth + 0.02, abs(side));
  float strip = 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, abs(side));
  picture.rgb *= 1.0 - 0.2 * shadow;
  return mix(picture, _BorderColor, strip);
}
