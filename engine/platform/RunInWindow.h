#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/Host.h"

namespace Engine {

struct WindowOptions {
    /// By default 540 x 960, or the largest of that shape that fits the desktop.
    std::optional<glm::ivec2> Size;
    std::filesystem::path IconFile;
};

/// Opens the window, makes a host, calls `start` and runs frames until the window is closed, SIGINT or SIGTERM
/// arrives, or `Application::ExitStatus` is set. Then it takes the orderly exit and returns the process's status.
/// A failure, such as a missing display, is logged as one line and gives status 1.
/// The window decides the host's `ScreenSize`.
int RunInWindow(HostOptions hostOptions, const WindowOptions& windowOptions, const std::function<void()>& start);

}  // namespace Engine
