/*
 * Owns the SDL window, its GL context and the motor, and shows finished pictures in the window.
 * The constructor needs its order: hints before the video subsystem starts, GL attributes before
 * the window, the window before the context. Members are destroyed in reverse order of
 * declaration, so motor, context and window go before the subsystems they depend on. A missing
 * display or context throws, while a missing motor or icon is tolerated.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <string>
#include <utility>

#include <SDL_image.h>

#include "engine/platform/DisplayError.h"
#include "engine/scene/Application.h"
#include "engine/scene/Color.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

constexpr glm::ivec2 UsualSize{540, 960};
constexpr glm::ivec2 SmallestSize{90, 160};
constexpr int TitleBarAllowance = 48;
constexpr Color BarColor{0.043F, 0.145F, 0.251F};
constexpr float MotorStrength = 0.75F;

[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + " (" + SDL_GetError() + ").");
}

void SetHints() {
    // Left to itself SDL falls back to a driver that shows nothing, so it is offered real ones only; SDL_VIDEODRIVER
    // still overrides that. Wayland complains on stderr when tried without a runtime folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // Leaves SIGINT and SIGTERM to StopSignals; SDL would otherwise turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualSize;
    // On a desktop 768 high, 768 is less than 960 + 48, so 720 remains for the picture; at 1080
    // the full 960 fits.
    const int room = desktop.h < UsualSize.y + TitleBarAllowance ? desktop.h - TitleBarAllowance : UsualSize.y;
    return Letterbox({std::min(desktop.w, UsualSize.x), room}).Size;
}

}  // namespace

Window::Window(std::optional<glm::ivec2> size) {
    SetHints();
    if (!_video.emplace(SDL_INIT_VIDEO).IsRunning()) Fail("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only receives a finished picture from Present, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 chosen = size ? *size : SizeForDesktop();
    _window.reset(SDL_CreateWindow(std::string(Application::ProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, chosen.x, chosen.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!_context) Fail("Could not open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    SDL_StopTextInput();
    OpenMotor();
}

void Window::OpenMotor() {
    if (!_haptics.emplace(SDL_INIT_HAPTIC).IsRunning()) return;
    // Keeps the first device that can rumble. One that opens but cannot is closed again by the
    // reset, and the search goes on.
    for (int device = 0; device < SDL_NumHaptics() && !_motor; ++device) {
        _motor.reset(SDL_HapticOpen(device));
        if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0) _motor.reset();
    }
}

void Window::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        EngineLog::Warning("The window's icon " + file.string() + " cannot be read: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

Letterbox Window::Layout() const {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return Letterbox(pixels);
}

Vector2 Window::SizeInUnits() const {
    glm::ivec2 units{};
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    // At least 1 each way, because PointerInput divides by it.
    return glm::max(units, 1);
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present(const GlTarget& picture, int verticalSyncCount) {
    // The stored count starts empty, so the first frame always sets the interval; later frames do
    // so only when it changes.
    if (std::exchange(_verticalSyncCount, verticalSyncCount) != verticalSyncCount) {
        SDL_GL_SetSwapInterval(verticalSyncCount);
    }
    const Letterbox layout = Layout();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Some drivers notice a new window size only here.
    glViewport(0, 0, layout.Window.x, layout.Window.y);
    // A picture that fills the window covers every pixel, so the bars are cleared only when the
    // sizes differ.
    if (layout.Window != picture.Size()) {
        glClearColor(BarColor.R, BarColor.G, BarColor.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    picture.CopyTo(0, layout.Corner);
    SDL_GL_SwapWindow(_window.get());
}

void Window::Vibrate(int64_t milliseconds) {
    if (!_motor) return;
    if (milliseconds > 0) {
        // The cap keeps a long time from wrapping in 32 bits: 5000000000 becomes 2147483647 rather
        // than 705032704.
        SDL_HapticRumblePlay(_motor.get(), MotorStrength,
                             static_cast<Uint32>(std::min<int64_t>(milliseconds, INT32_MAX)));
    } else {
        SDL_HapticRumbleStop(_motor.get());
    }
}

}  // namespace Engine
