#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>

namespace Engine {

class UiBatch;
class UiPictures;

/// Draws the canvases. Made, used and destroyed while the GL context is current and a host exists.
class UiPass {
public:
    /// Fails when the typeface or the shaders are missing.
    UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    /// Looks for screens that have appeared, and has their pictures rasterised on other threads meanwhile. Call it
    /// before the world is drawn, and then `Draw`.
    void Prepare();

    /// Draws over the current viewport, which must be as large as `Screen::Size()`. Leaves blending, the depth test
    /// and face culling off.
    void Draw();

private:
    /// Readies what loading screens show, and a little of what hidden screens will need, so that showing them does
    /// not stall.
    void WarmUp();

    /// Queues the work for what has appeared since the last time, and asks for its sprites. With `paintNow`, that
    /// work is done in this frame, all but that for common glyphs.
    void Survey(bool paintNow);

    std::unique_ptr<UiPictures> _pictures;
    std::unique_ptr<UiBatch> _batch;
    std::deque<std::function<void()>> _paintNow;
    std::deque<std::function<void()>> _warmUpSteps;
    std::set<std::pair<int, int>> _surveyed;  // The ids of each graphic and of its sprite.
    int _newestScreen = 0;
    int _framesToNextSurvey = 0;
};

}  // namespace Engine
