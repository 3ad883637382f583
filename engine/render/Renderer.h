#pragma once

#include <optional>

#include "engine/render/GlTarget.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldPass.h"

namespace Engine {

/// Draws frames. Made, used and destroyed while a GL context is current and a host exists.
class Renderer {
public:
    /// Draws the world through the newest running camera and the canvases over it, then runs the after-render
    /// callbacks. The picture is as large as `Screen::Size()`, and is left bound. The first frame starts a warm-up
    /// of the programs that it needs, and frames are left black until that is done, unless `waitForWarmUp`.
    const GlTarget& Draw(bool waitForWarmUp = false);

    /// True while frames are left black.
    bool IsWarmingUp() const { return _warmUp.IsRunning(); }

private:
    void StartWarmUp();

    WorldPass _world;
    UiPass _interface;
    std::optional<GlTarget> _picture;
    bool _warmUpStarted = false;
    ShaderWarmUp _warmUp;  // Last, so that its threads end first.
};

}  // namespace Engine
