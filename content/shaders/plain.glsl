// The colours as they are: the interface, and whatever glows in the dark.
#pragma keeps_alpha
vec4 Shade(vec4 color) { return color; }
