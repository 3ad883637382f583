#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "runtime/AsyncHandler.h"
#include "runtime/Cancellation.h"

namespace UI::Mvvm::Common {

/// A developer's probe, used by no screen: turns its label green and runs a fade that leaves the label as it is,
/// logging its start and its end.
class FadeTestWidget : public Engine::Component {
public:
    static constexpr float FadeSeconds = 1;

    static void Describe(TypeTable<FadeTestWidget>& type);

    AsyncHandler Test();

    /// Ends the running fade at once, and lets the next one run its full time.
    void Cancel();

private:
    Ref<Engine::TextLabel> _label;
    CancellationSource _cts;
};

}  // namespace UI::Mvvm::Common
