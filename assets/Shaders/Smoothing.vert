#version 300 es

// One triangle that covers the whole picture, made from the vertex numbers alone.
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0);
}
