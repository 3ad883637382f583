#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"
#include "ui/Lib/Fx/UIRays.h"

namespace UI::Lib::Fx {

/// A celebration: two fans of rays grow, turn against each other and shrink away. Hidden unless it plays.
class UIRaysAnimator : public Engine::Component {
public:
    static void Describe(TypeTable<UIRaysAnimator>& type);

    /// Holds the rays at full size for `frames` frame steps. A play that is still running ends early.
    Task<> PlayOnce(uint16_t frames);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> Turn(CancellationToken token);
    Task<> ScaleTo(float scale, const CancellationToken& token);

    Ref<UIRays> _ray01;
    Ref<UIRays> _ray02;
    float _scaleTime = 0.3F;
    float _rotateStep = 1;  // Degrees a frame step.
    CancellationSource _cts;
};

}  // namespace UI::Lib::Fx
