#pragma once

#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/UiAtlas.h"

namespace Engine {

/// Collects a frame's quads, and draws each run of them that shares a texture in one call.
class UiBatch {
public:
    UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    /// `toScreen` takes `bounds` to pixels, and `color` is premultiplied. A region without a texture is plain.
    void Add(const glm::mat3x2& toScreen, const Rect& bounds, const UiAtlas::Region& region, Vector4 color);

    /// Draws the quads in the order added, and forgets them.
    void Flush();

    /// Forgets the quads without drawing them.
    void Discard();

    /// Jobs for a warm-up of both programs, the textured one drawing from a page of the atlas.
    static std::vector<ShaderWarmUp::Job> ShaderJobs();

private:
    struct Corner {
        Vector2 Position;
        Vector2 Coordinates;
        Vector4 Tint;
    };

    struct Run {
        unsigned Texture = 0;
        int Count = 0;
    };

    /// Makes a vertex array of corners and its buffer, and leaves both bound.
    static void MakeVertices(unsigned& vertexArray, unsigned& buffer);

    GlProgram _textured;
    GlProgram _plain;  // Much the cheaper of the two without a graphics card.
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    std::vector<Corner> _corners;
    std::vector<Run> _runs;
};

}  // namespace Engine
