#include "engine/platform/OffscreenDisplay.h"

#include <array>
#include <cstddef>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/DisplayError.h"
#include "engine/render/Renderer.h"

namespace Engine {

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

bool OffscreenDisplay::IsWarmingUp() const {
    return _renderer->IsWarmingUp();
}

Snapshot OffscreenDisplay::Capture() {
    const glm::ivec2 size = _renderer->Draw(true).Size();
    Snapshot snapshot{size.x, size.y, std::vector<uint8_t>(4 * static_cast<size_t>(size.x * size.y))};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.Rgba.data());
    return snapshot;
}

}  // namespace Engine
