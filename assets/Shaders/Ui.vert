#version 300 es

layout(location = 0) in vec2 position;  // Already in clip space.
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;  // Premultiplied, as the textures are.

out vec2 atlasPoint;
flat out vec4 tint;

void main() {
    atlasPoint = coordinates;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
