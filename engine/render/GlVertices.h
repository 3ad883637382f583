#pragma once

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/Vertex.h"

namespace Engine {

/// Vertices in GL's memory, laid out for the inputs of Shaders/Common.glsl.
class GlVertices {
public:
    GlVertices();
    GlVertices(const GlVertices&) = delete;
    GlVertices& operator=(const GlVertices&) = delete;
    ~GlVertices();

    /// Replaces what was uploaded before. `usage` tells GL how often that happens, as `GL_STREAM_DRAW` does.
    void Upload(std::span<const Vertex> vertices, GLenum usage);

    /// Draws `count` of the uploaded vertices, three to a triangle, from the one numbered `first`.
    void DrawTriangles(size_t first, size_t count) const;

    /// Declares an input of the bound vertex array, for any layout: `floats` floats at `offset` bytes into each
    /// vertex of the bound buffer, whose vertices are `stride` bytes apart.
    static void DeclareInput(GLuint location, GLint floats, size_t stride, size_t offset);

private:
    GLuint _layout = 0;
    GLuint _buffer = 0;
};

}  // namespace Engine
