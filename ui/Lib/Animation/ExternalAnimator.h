#pragma once

#include "core/extensions/animation/EasingFunction.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

namespace UI::Lib::Animation {

enum class AnimStateKey { Show, ForceShow, Hide, ForceHide };

/// The opening and closing that all popups share: a quick fade with a change of scale. It starts closed, and never
/// activates or deactivates anything; the screen does that around the call.
class ExternalAnimator : public Engine::Component {
public:
    static void Describe(TypeTable<ExternalAnimator>& type);

    /// Ends with the animation. The forced states animate nothing. A later call takes over from an earlier one,
    /// which then ends in the next frame: were the earlier to stop the later at its end, a popup shown while it was
    /// still closing would stay half open.
    Task<> PlayState(AnimStateKey state);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> Animate(float alpha, float scale, Extension::EasingFunction::Ease ease);

    Ref<Engine::CanvasGroup> _canvasGroup;
    CancellationSource _cts;
};

}  // namespace UI::Lib::Animation
