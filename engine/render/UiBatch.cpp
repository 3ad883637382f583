/*
 * Gathers quads on the CPU and draws them in the order added, with one call for each stretch that
 * shares a texture. Add turns a quad into six corners in clip space and counts them in the last
 * run. Flush uploads all corners at once and walks the runs. The runs hold only counts, so their
 * order and sum must match the corners, and both lists are emptied together. ShaderJobs draws with
 * the same corner layout and state, but on objects that last only as long as the job.
 */
#include "engine/render/UiBatch.h"

#include <array>
#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/GlTarget.h"
#include "engine/render/GlVertices.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

GlProgram::Sources TexturedSources() {
    return GlProgram::Sources::Read("Shaders/Ui.vert", "Shaders/UiTextured.frag");
}

GlProgram::Sources PlainSources() {
    return GlProgram::Sources::Read("Shaders/Ui.vert", "Shaders/UiPlain.frag");
}

// Each corner is a weight between a rectangle's Min and Max, so {1, 0} means Max.x with Min.y.
constexpr Vector2 TwoTriangles[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};

void SetState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha. GL_SRC_ALPHA as the first factor would
    // apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

UiBatch::UiBatch() : _textured(TexturedSources()), _plain(PlainSources()) {
    MakeVertices(_vertexArray, _buffer);
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiBatch::MakeVertices(unsigned& vertexArray, unsigned& buffer) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GlVertices::DeclareInput(0, 2, sizeof(Corner), offsetof(Corner, Position));
    GlVertices::DeclareInput(1, 2, sizeof(Corner), offsetof(Corner, Coordinates));
    GlVertices::DeclareInput(2, 4, sizeof(Corner), offsetof(Corner, Tint));
}

// Pictures with an atlas page of their own are readied as they are first drawn: the driver compiled the textured
// program again for each size of page that was tried.
std::vector<ShaderWarmUp::Job> UiBatch::ShaderJobs() {
    const auto job = [](GlProgram::Sources sources, bool textured) {
        // The job owns its sources and makes its GL objects only when it runs, so it needs a
        // current context then, not when it is queued.
        return [sources = std::move(sources), textured] {
            const GlTarget target({1, 1}, GlTarget::Depth::None);
            const GlProgram program(sources);
            UiAtlas atlas;
            const UiBitmap pixel{{1, 1}, {UiBitmap::Pixel{}}};
            const unsigned page = textured ? atlas.Add(pixel).Texture : 0;
            unsigned vertexArray = 0;
            unsigned buffer = 0;
            MakeVertices(vertexArray, buffer);
            // All three corners are zero, so the triangle covers no pixels, yet the draw takes the
            // program through the state that Flush uses.
            const std::array<Corner, 3> corners{};
            glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
            target.Bind();
            SetState();
            program.Use();
            glBindTexture(GL_TEXTURE_2D, page);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
            glDeleteBuffers(1, &buffer);
            glDeleteVertexArrays(1, &vertexArray);
        };
    };
    std::vector<ShaderWarmUp::Job> jobs;
    jobs.emplace_back(job(TexturedSources(), true));
    jobs.emplace_back(job(PlainSources(), false));
    return jobs;
}

void UiBatch::Add(const glm::mat3x2& toScreen, const Rect& bounds, const UiAtlas::Region& region, Vector4 color) {
    // Leaving before a run is opened means that no run has a count of zero.
    if (bounds.IsEmpty() || color.a <= 0) return;
    // Only the last run is compared. Textures A, B, A make three runs, since joining both A's
    // would change which quad lies on top.
    if (_runs.empty() || _runs.back().Texture != region.Texture) _runs.push_back({region.Texture});
    // Pixels 0..size become -1..1: on a screen 1920 wide, x = 480 gives 480 * 2 / 1920 - 1 = -0.5.
    const Vector2 toClip = 2.0F / Screen::Size();
    for (const Vector2 corner : TwoTriangles) {
        // Unlike a sum, a mix hits the edges exactly, so neighbouring quads leave no crack.
        const Vector2 pixel = toScreen * Vector3(glm::mix(bounds.Min, bounds.Max, corner), 1);
        _corners.push_back({pixel * toClip - 1.0F, region.Coordinates.At(corner), color});
        ++_runs.back().Count;
    }
}

void UiBatch::Flush() {
    SetState();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(Corner)), _corners.data(),
                 GL_STREAM_DRAW);
    // Runs of 6, 12 and 6 corners start at 0, 6 and 18.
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
