// Shows what the mirror's camera sees, a little to the side and under the glass's colour.
uniform sampler2D _CameraTex;
uniform vec4 _CameraBounds;

vec4 Shade(vec4 color) {
  vec2 at = (world.xy - vec2(0.6, 0.15) - _CameraBounds.xy) / (_CameraBounds.zw - _CameraBounds.xy);
  vec4 seen = texture(_CameraTex, at);
  return vec4(mix(color.rgb, seen.rgb, 0.6 * seen.a), color.a);
}
