#include "engine/platform/OffscreenDisplay.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL_image.h>

#include "engine/platform/DisplayError.h"
#include "engine/render/Renderer.h"

namespace Engine {

Color Snapshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) throw OutOfRangeError("The pixel is outside the picture.");
    const uint8_t* pixel = &Rgba[4 * static_cast<size_t>(y * Width + x)];
    const Vector3 channels = Vector3(pixel[0], pixel[1], pixel[2]) / 255.0F;
    return {channels.r, channels.g, channels.b};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    for (ptrdiff_t y = 0; surface && y < Height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + (Height - 1 - y) * surface->pitch;
        for (ptrdiff_t x = 0; x < Width; ++x) std::copy_n(Rgba.begin() + 4 * (y * Width + x), 3, row + 3 * x);
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw IoError("Could not write " + file.string() + ": " + SDL_GetError());
    }
}

class OffscreenDisplay::Context {
public:
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // The display is never terminated: that would unload the driver, whose caches then look like leaks.
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
        }
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            throw DisplayError("OpenGL ES 3 is not available for offscreen drawing.");
        }
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

OffscreenDisplay::OffscreenDisplay() : _context(std::make_unique<Context>()), _renderer(std::make_unique<Renderer>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Draw() {
    _renderer->Draw();
    glFinish();
}

Snapshot OffscreenDisplay::Capture() {
    const glm::ivec2 size = _renderer->Draw().Size();
    Snapshot snapshot{size.x, size.y, std::vector<uint8_t>(4 * static_cast<size_t>(size.x * size.y))};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.Rgba.data());
    return snapshot;
}

}  // namespace Engine
