#version 300 es
// The vertex stage round every shader. One with an `#ifdef VERTEX` block defines `vec3 Displace(vec3 world)` there.
#define VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
uniform mat4 viewProjection;
uniform float _Time;
out vec3 world;
out vec4 tint;
out vec2 uv;

#pragma shader

void main() {
  world = vertexPosition;
  tint = vertexColor;
  uv = vertexUv;
#ifdef SHADER
  world = Displace(world);
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
}
