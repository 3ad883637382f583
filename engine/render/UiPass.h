#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>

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

    /// Draws over the current viewport, which must be as large as `Screen::Size()`. Leaves blending, the depth test
    /// and face culling off.
    void Draw();

private:
    /// Rasterises a little of what hidden screens will need, so that showing them does not stall.
    void WarmUp();
    void QueueWarmUp();

    std::unique_ptr<UiPictures> _pictures;
    std::unique_ptr<UiBatch> _batch;
    std::deque<std::function<void()>> _warmUpSteps;
    std::set<int> _warmed;  // The graphics whose steps have been queued.
    int _framesToNextSurvey = 0;
};

}  // namespace Engine
