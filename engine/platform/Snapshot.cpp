/*
 * Looks up single pixels in a picture stored from the bottom row up, and writes it as a PNG
 * without its alpha.
 */
#include "engine/platform/Snapshot.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include <SDL_image.h>

namespace Engine {

Color Snapshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) throw OutOfRangeError("The pixel is outside the picture.");
    // Four bytes to a pixel: in a picture 4 wide, (1, 2) is pixel 9 and starts at byte 36.
    const uint8_t* pixel = &Rgba[4 * static_cast<size_t>(y * Width + x)];
    const Vector3 channels = Vector3(pixel[0], pixel[1], pixel[2]) / 255.0F;
    return {channels.r, channels.g, channels.b};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check below reports the failure.
    for (ptrdiff_t y = 0; surface && y < Height; ++y) {
        // The surface starts at the top, so rows are flipped. Its pitch may be more than 3 *
        // Width, because SDL pads rows.
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + (Height - 1 - y) * surface->pitch;
        for (ptrdiff_t x = 0; x < Width; ++x) std::copy_n(Rgba.begin() + 4 * (y * Width + x), 3, row + 3 * x);
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw IoError("Could not write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace Engine
