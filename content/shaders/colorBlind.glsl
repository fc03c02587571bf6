// The picture as it looks with a kind of colour blindness. The pass is the ColorBlindMode; each column is a channel.
const mat3 visions[5] = mat3[5](
    mat3(1.0),
    mat3(0.567, 0.433, 0.0, 0.558, 0.442, 0.0, 0.0, 0.242, 0.758),
    mat3(0.625, 0.375, 0.0, 0.7, 0.3, 0.0, 0.0, 0.3, 0.7),
    mat3(0.95, 0.05, 0.0, 0.0, 0.433, 0.567, 0.0, 0.475, 0.525),
    mat3(0.299, 0.587, 0.114, 0.299, 0.587, 0.114, 0.299, 0.587, 0.114));

vec4 Shade(vec4 color) { return vec4(color.rgb * visions[int(_Pass)], color.a); }
