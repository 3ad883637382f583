#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerRouter.h"
#include "runtime/Scheduler.h"

namespace Engine {

struct HostOptions {
    /// Where two folders have a file of the same path, the later one holds.
    std::vector<std::filesystem::path> AssetFolders;
    /// Where everything that outlives the run is kept.
    std::filesystem::path DataFolder;
    /// Of the run's random generator: the same seed and the same input play the same game.
    uint64_t Seed = 0;
    /// The picture's first size in pixels; a window changes `Application::ScreenSize` as it is resized.
    Vector2 ScreenSize{540, 960};
    /// On a worker for a real run; in lockstep where a run must repeat exactly.
    Scheduler::Jobs Jobs = Scheduler::Jobs::InLockstep;
};

/// One run of the engine. It draws nothing and reads no clock or device: whoever drives it hands in time and input,
/// be that a window, an offscreen display or a test.
class Host {
public:
    explicit Host(const HostOptions& options);

    /// The orderly exit: finishes pending writes, destroys the scenes and assets, finishes the writes that this
    /// started, and frees every suspended coroutine.
    ~Host();

    /// Runs one frame that stands for `seconds`: starts, physics steps, delays and tweens, updates, late updates
    /// and destruction.
    void Step(double seconds = 1.0 / 60);

    /// Where the driver hands in the mouse and the fingers, between frames.
    PointerRouter& Pointers() { return _pointers; }

private:
    Application _application;
    AssetDatabase _assets;
    World _world;
    PointerRouter _pointers;
    Scheduler _scheduler;  // Last, so that coroutines are freed while all they may touch is still there.
    double _unsteppedTime = 0;
};

}  // namespace Engine
