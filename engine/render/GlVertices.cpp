#include "engine/render/GlVertices.h"

namespace Engine {
namespace {

void DeclareInput(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlVertices::GlVertices() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DeclareInput(0, 3, offsetof(Vertex, Position));
    DeclareInput(1, 3, offsetof(Vertex, Normal));
    DeclareInput(2, 2, offsetof(Vertex, Uv));
    DeclareInput(3, 4, offsetof(Vertex, Tint));
}

GlVertices::~GlVertices() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_buffer);
}

void GlVertices::Upload(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void GlVertices::DrawTriangles(size_t first, size_t count) const {
    glBindVertexArray(_layout);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace Engine
