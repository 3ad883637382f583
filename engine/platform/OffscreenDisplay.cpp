#include "engine/platform/OffscreenDisplay.h"

#include <array>
#include <cstddef>
#include <set>
#include <string>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/platform/DisplayError.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

/// The paths of the shared libraries that the process has loaded.
std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    const auto add = [](dl_phdr_info* library, size_t, void* found) {
        if (*library->dlpi_name) static_cast<std::set<std::string>*>(found)->emplace(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(add, &paths);
    return paths;
}

/// Keeps each library loaded since `before` loaded until the process ends. The GL driver unloads itself when its
/// last display is terminated, and what it keeps for good would then be memory that nothing refers to.
void KeepLoaded(const std::set<std::string>& before) {
    for (const std::string& path : LoadedLibraries()) {
        if (!before.contains(path)) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

class OffscreenDisplay::Context {
public:
    Context() {
        const std::set<std::string> loaded = LoadedLibraries();
        _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr)) {
            KeepLoaded(loaded);
            if (eglBindAPI(EGL_OPENGL_ES_API)) {
                _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
            }
        }
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            Close();
            throw DisplayError("OpenGL ES 3 is not available for offscreen drawing.");
        }
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() { Close(); }

private:
    /// Ends the context and the driver's threads: left to run until the process exits, some thirty of them would
    /// still be there while the C library and the leak check wind the process up.
    void Close() {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (_context != EGL_NO_CONTEXT) eglDestroyContext(_display, _context);
        eglTerminate(_display);
        eglReleaseThread();
    }

    EGLDisplay _display = EGL_NO_DISPLAY;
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
