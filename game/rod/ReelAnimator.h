#pragma once

#include "engine/scene/Component.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

namespace Game::Rod {

/// Turns its object, the reel's wheel, about its own x axis. Angles are degrees for each frame step.
class ReelAnimator : public Engine::Component {
public:
    static void Describe(TypeTable<ReelAnimator>& type) { type.Base<Engine::Component>(); }

    /// Until `token` is cancelled.
    Task<> FishRun(CancellationToken token, float a);

    /// For `t` seconds of tween time.
    Task<> WheelForTime(float t, float a);

    /// Spins freely, as when line runs out.
    Task<> Cast(float forwardDuration);

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    CancellationSource _lifetime;
};

}  // namespace Game::Rod
