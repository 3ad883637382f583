// Rasterises the game's SVG icon into a square PNG of one size, for the desktop's icon theme:
//
//     nubrel-make-icon AppIcon.svg 48 hicolor/48x48/apps/nubrel.png
//
// It draws with the same SVG renderer as the game, so the desktop shows what the window does.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr int Smallest = 8;
constexpr int Largest = 4096;

int Fail(const std::string& what) {
    std::fprintf(stderr, "nubrel-make-icon: %s\n", what.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: nubrel-make-icon <svg> <size> <png>");
    const std::filesystem::path svg = argv[1];
    const int size = std::atoi(argv[2]);
    const std::filesystem::path png = argv[3];
    if (size < Smallest || size > Largest) return Fail(std::string(argv[2]) + " is not a size in pixels");

    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    if (!file) return Fail(svg.string() + " cannot be opened: " + SDL_GetError());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadSizedSVG_RW(file, size, size),
                                                                           SDL_FreeSurface);
    SDL_RWclose(file);
    if (!picture) return Fail(svg.string() + " cannot be drawn: " + IMG_GetError());

    std::error_code ignored;
    std::filesystem::create_directories(png.parent_path(), ignored);
    if (IMG_SavePNG(picture.get(), png.c_str()) != 0)
        return Fail(png.string() + " cannot be written: " + IMG_GetError());
    return EXIT_SUCCESS;
}
