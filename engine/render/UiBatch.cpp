#include "engine/render/UiBatch.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/GlVertices.h"
#include "engine/scene/Screen.h"

namespace Engine {
UiBatch::UiBatch()
    : _textured(GlProgram::Load("Shaders/Ui.vert", "Shaders/UiTextured.frag")),
      _plain(GlProgram::Load("Shaders/Ui.vert", "Shaders/UiPlain.frag")) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    GlVertices::DeclareInput(0, 2, sizeof(Corner), offsetof(Corner, Position));
    GlVertices::DeclareInput(1, 2, sizeof(Corner), offsetof(Corner, Coordinates));
    GlVertices::DeclareInput(2, 4, sizeof(Corner), offsetof(Corner, Tint));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiBatch::Add(const glm::mat3x2& toScreen, const Rect& bounds, const UiAtlas::Region& region, Vector4 color) {
    if (bounds.IsEmpty() || color.a <= 0) return;
    if (_runs.empty() || _runs.back().Texture != region.Texture) _runs.push_back({region.Texture});
    const Vector2 toClip = 2.0F / Screen::Size();
    static constexpr Vector2 TwoTriangles[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (const Vector2 corner : TwoTriangles) {
        // Unlike a sum, a mix hits the edges exactly, so neighbouring quads leave no crack.
        const Vector2 pixel = toScreen * Vector3(glm::mix(bounds.Min, bounds.Max, corner), 1);
        _corners.push_back({pixel * toClip - 1.0F, region.Coordinates.At(corner), color});
        ++_runs.back().Count;
    }
}

void UiBatch::Flush() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(Corner)), _corners.data(),
                 GL_STREAM_DRAW);
    for (int first = 0; const Run& run : _runs) {
        (run.Texture != 0 ? _textured : _plain).Use();
        glBindTexture(GL_TEXTURE_2D, run.Texture);
        glDrawArrays(GL_TRIANGLES, first, run.Count);
        first += run.Count;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    Discard();
}

void UiBatch::Discard() {
    _corners.clear();
    _runs.clear();
}

}  // namespace Engine
