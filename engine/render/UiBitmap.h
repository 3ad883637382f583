#pragma once

#include <vector>

#include "engine/scene/Math.h"

struct SDL_Surface;

namespace Engine {

/// RGBA pixels with premultiplied alpha, the top row first.
struct UiBitmap {
    using Pixel = glm::u8vec4;

    /// Converts and frees `surface`. A null one gives an empty bitmap.
    static UiBitmap Take(SDL_Surface* surface);

    glm::ivec2 Size{};
    std::vector<Pixel> Pixels;

    Pixel At(glm::ivec2 point) const { return Pixels[point.y * Size.x + point.x]; }

    /// The part of that size which starts at `corner`. Outside the bitmap its edge repeats, or else all is clear.
    UiBitmap Cut(glm::ivec2 corner, glm::ivec2 size, bool repeatEdge) const;
};

}  // namespace Engine
