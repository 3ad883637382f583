#include "engine/render/ShaderWarmUp.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <span>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "runtime/ProcessMemory.h"

namespace Engine {
namespace {

// Each compilation holds some ten megabytes of the driver's compiler while it runs. Eight side by side take little
// longer than the longest alone.
constexpr size_t MaxThreads = 8;

/// As the driver reads its setting.
bool IsCacheTurnedOff() {
    const char* setting = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (!setting) return false;
    const std::string_view value(setting);
    return value == "1" || value == "true" || value == "y" || value == "yes";
}

bool IsSoftwareDriver() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

/// The software device, on a display of its own: apart from whatever display the game draws on, so that shutting it
/// when the work is done leaves the game's alone.
EGLDisplay SoftwareDisplay() {
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    const auto queryString =
        reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
    if (!queryDevices || !queryString) return EGL_NO_DISPLAY;
    std::array<EGLDeviceEXT, 16> devices{};
    EGLint count = 0;
    if (!queryDevices(devices.size(), devices.data(), &count)) return EGL_NO_DISPLAY;
    for (EGLint i = 0; i < count; ++i) {
        const char* extensions = queryString(devices[i], EGL_EXTENSIONS);
        if (extensions && std::strstr(extensions, "EGL_MESA_device_software")) {
            return eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
        }
    }
    return EGL_NO_DISPLAY;
}

/// Runs jobs, the next that no other thread has taken each time, in a context of its own.
void RunInContext(EGLDisplay display, std::span<const ShaderWarmUp::Job> jobs, std::atomic<size_t>& next) {
    eglBindAPI(EGL_OPENGL_ES_API);
    constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
    if (context == EGL_NO_CONTEXT) return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        for (size_t job = next++; job < jobs.size(); job = next++) {
            // A program at fault is reported when the game's context loads it.
            try {
                jobs[job]();
                glFinish();
            } catch (const std::exception&) {
            }
        }
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
    eglReleaseThread();
}

void RunAll(std::span<const ShaderWarmUp::Job> jobs) {
    const EGLDisplay display = SoftwareDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
    {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> threads;
        const size_t count = std::min(jobs.size(), MaxThreads);
        for (size_t i = 0; i < count; ++i) {
            threads.emplace_back([display, jobs, &next] { RunInContext(display, jobs, next); });
        }
    }
    eglTerminate(display);
    eglReleaseThread();
}

}  // namespace

bool ShaderWarmUp::IsUseful() {
    return !IsCacheTurnedOff() && IsSoftwareDriver();
}

void ShaderWarmUp::Start(std::vector<Job> jobs) {
    Wait();
    if (jobs.empty()) return;
    _done.store(false, std::memory_order_release);
    _thread = std::jthread([this, jobs = std::move(jobs)] {
        RunAll(jobs);
        // What the compilations took, much of it on heaps where the game's thread would not find it.
        ProcessMemory::ReturnFreed();
        _done.store(true, std::memory_order_release);
    });
}

void ShaderWarmUp::Wait() {
    if (_thread.joinable()) _thread.join();
}

}  // namespace Engine
