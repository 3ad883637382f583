#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "engine/scene/Math.h"
#include "runtime/Delegate.h"

namespace Engine {

/// What the engine is handed from outside, and the settings of the run. The host owns it; one exists at a time.
class Application {
public:
    static const std::string_view CompanyName;
    static const std::string_view ProductName;
    static const std::string_view Version;

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Fails with `InvalidOperationError` when there is none.
    static Application& Current();

    /// Where everything that outlives the run is kept.
    std::filesystem::path DataFolder;

    /// The size of the game's picture in pixels, without any bars beside it.
    Vector2 ScreenSize{540, 960};

    /// The frames a second that the window's loop aims at; 0 or less counts as 60.
    int TargetFrameRate = 60;
    /// How many refreshes of the monitor the window waits for before it shows a frame; 0 shows it at once.
    int VerticalSyncCount = 0;

    /// Seconds that the current frame stands for.
    float DeltaTime = 0;

    /// Behind `Random`.
    std::mt19937_64 Generator;

    /// Set by a platform that has a motor: runs it for that many milliseconds, or stops it for 0.
    Delegate<int64_t> Motor;

    /// Once set, the frame loop ends and the process exits with it.
    std::optional<int> ExitStatus;
};

}  // namespace Engine
