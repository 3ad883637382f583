#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/platform/Letterbox.h"
#include "engine/render/GlTarget.h"

namespace Engine {

/// The game's window, with a current OpenGL ES 3 context and the device's vibration motor.
class Window {
public:
    /// Without `size` it is 540 x 960, or the largest of that shape that fits the desktop. Fails with `DisplayError`.
    explicit Window(std::optional<glm::ivec2> size);

    /// A picture that cannot be read leaves the system's icon, with a warning that names it.
    void SetIcon(const std::filesystem::path& file);

    Letterbox Layout() const;

    /// The size as the mouse measures it.
    Vector2 SizeInUnits() const;

    /// False while minimised or hidden.
    bool IsVisible() const;

    /// Shows `picture`, after as many refreshes of the monitor as `verticalSyncCount` says.
    void Present(const GlTarget& picture, int verticalSyncCount);

    /// Runs the motor, or stops it for 0. Without one, nothing happens.
    void Vibrate(int64_t milliseconds);

private:
    /// One of SDL's subsystems, running for as long as this lives.
    class Subsystem {
    public:
        explicit Subsystem(Uint32 flag) : _flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
        Subsystem(const Subsystem&) = delete;
        Subsystem& operator=(const Subsystem&) = delete;
        ~Subsystem() { SDL_QuitSubSystem(_flag); }

        bool IsRunning() const { return _flag != 0; }

    private:
        Uint32 _flag;
    };

    void OpenMotor();

    std::optional<Subsystem> _video;
    std::optional<Subsystem> _haptics;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _motor{nullptr, SDL_HapticClose};
    std::optional<int> _verticalSyncCount;
};

}  // namespace Engine
