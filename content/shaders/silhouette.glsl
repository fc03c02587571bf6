// Blank paper in the shape of the mesh.
vec4 Shade(vec4 color) { return vec4(1.0, 0.99, 0.96, color.a); }
