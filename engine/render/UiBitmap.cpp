/*
 * Turns SDL surfaces into bitmaps with premultiplied alpha, and cuts rectangles out of such
 * bitmaps.
 */
#include "engine/render/UiBitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <SDL.h>

namespace Engine {

UiBitmap UiBitmap::Take(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Owned from here on, so the surface is freed on every way out, even when the conversion
    // fails.
    const Surface original(surface, &SDL_FreeSurface);
    if (!original) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return {};

    UiBitmap bitmap{{rgba->w, rgba->h}, {}};
    bitmap.Pixels.reserve(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows can be padded, so each is found by the pitch and not by four bytes times the width.
        const uint8_t* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, source += 4) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101,
            // where plain division gives 100.
            const auto faded = [source](int channel) { return (source[channel] * source[3] + 127) / 255; };
            bitmap.Pixels.emplace_back(faded(0), faded(1), faded(2), source[3]);
        }
    }
    return bitmap;
}

UiBitmap UiBitmap::Cut(glm::ivec2 corner, glm::ivec2 size, bool repeatEdge) const {
    UiBitmap part{size, {}};
    part.Pixels.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) {
            // Clamping changes only points outside, so an unchanged point lies inside. The clamp
            // needs a bitmap of at least one pixel.
            const glm::ivec2 nearest(std::clamp(x, 0, Size.x - 1), std::clamp(y, 0, Size.y - 1));
            part.Pixels.push_back(repeatEdge || (nearest.x == x && nearest.y == y) ? At(nearest) : Pixel{0});
        }
    }
    return part;
}

}  // namespace Engine
