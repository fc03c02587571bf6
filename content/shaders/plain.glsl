// The colours as they are: the interface, and whatever glows in the dark.
vec4 Shade(vec4 color) { return color; }
