/*
 * Pairs one vertex buffer with a vertex array that remembers how to read it. The constructor binds
 * both before it declares the inputs, since each declaration records the buffer bound at that
 * moment. Uploads refill that same buffer, so the recorded layout stays valid.
 */
#include "engine/render/GlVertices.h"

namespace Engine {

GlVertices::GlVertices() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DeclareInput(0, 3, sizeof(Vertex), offsetof(Vertex, Position));
    DeclareInput(1, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    DeclareInput(2, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    DeclareInput(3, 4, sizeof(Vertex), offsetof(Vertex, Tint));
}

GlVertices::~GlVertices() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_buffer);
}

void GlVertices::Upload(std::span<const Vertex> vertices, GLenum usage) {
    // The vertex array does not keep this binding, so it is made anew before each upload.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void GlVertices::DeclareInput(GLuint location, GLint floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL reads the pointer argument as a byte offset into it.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void GlVertices::DrawTriangles(size_t first, size_t count) const {
    glBindVertexArray(_layout);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace Engine
