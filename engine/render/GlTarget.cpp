/*
 * Renders into an RGBA8 texture through a framebuffer of its own, with an optional 24-bit depth
 * renderbuffer. The constructor has to bind the new framebuffer before it calls the attach
 * helpers, because they attach to whichever framebuffer is bound. Both `Bind` and `CopyTo` leave
 * GL's framebuffer bindings changed for the caller.
 */
#include "engine/render/GlTarget.h"

namespace Engine {
namespace {

GLuint AttachDepth(glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint AttachTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage has one level and a fixed size, so another size takes a new target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

GlTarget::GlTarget(glm::ivec2 size, Depth depth) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    Bind();
    _texture = AttachTexture(size);
    if (depth == Depth::Kept) _depths = AttachDepth(size);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    // GL ignores the name 0, so a target made without depth needs no check.
    glDeleteRenderbuffers(1, &_depths);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void GlTarget::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The area keeps its size, so nothing is scaled: 100 by 50 pixels at corner (10, 20) end at
    // (110, 70).
    const glm::ivec2 end = corner + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine
