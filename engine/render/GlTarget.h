#pragma once

#include <GLES3/gl3.h>

#include "engine/scene/Math.h"

namespace Engine {

/// A picture to draw into, with a depth buffer unless it is made without.
class GlTarget {
public:
    enum class Depth { Kept, None };

    explicit GlTarget(glm::ivec2 size, Depth depth = Depth::Kept);
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    /// In pixels.
    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint Texture() const { return _texture; }

    /// Makes it what is drawn into and read from, with a viewport that fills it.
    void Bind() const;

    /// Copies the colours pixel for pixel.
    void CopyTo(GLuint framebuffer, glm::ivec2 corner = {0, 0}) const;

private:
    glm::ivec2 _size;
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    GLuint _depths = 0;
};

}  // namespace Engine
