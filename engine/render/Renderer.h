#pragma once

#include <optional>

#include "engine/render/GlTarget.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldPass.h"

namespace Engine {

/// Draws frames. Made, used and destroyed while a GL context is current and a host exists.
class Renderer {
public:
    /// Draws the world through the newest running camera and the canvases over it, then runs the after-render
    /// callbacks. The picture is as large as `Screen::Size()`, and is left bound.
    const GlTarget& Draw();

private:
    WorldPass _world;
    UiPass _interface;
    std::optional<GlTarget> _picture;
};

}  // namespace Engine
