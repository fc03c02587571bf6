#version 300 es
// The fragment stage round every shader, which defines `vec4 Shade(vec4 color)`.
precision highp float;
precision highp int;
in vec3 world;
in vec4 tint;
in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Time;
uniform int _Pass;
uniform vec2 _ScreenSize;
out vec4 result;

#pragma shader

void main() {
#ifdef TEXTURED
  vec4 color = Shade(tint * texture(_MainTex, uv));
#else
  vec4 color = Shade(tint);
#endif
  result = vec4(color.rgb * color.a, color.a);
}
