#pragma once

#include <memory>

namespace Engine {

/// Draws the canvases. Made, used and destroyed while the GL context is current and a host exists.
class UiPass {
public:
    /// Fails when the typeface or the shaders are missing.
    UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    /// Draws over the current viewport, which must be as large as `Screen::Size()`. Leaves blending, the depth test
    /// and face culling off.
    void Draw();

private:
    class Painter;

    std::unique_ptr<Painter> _painter;
};

}  // namespace Engine
