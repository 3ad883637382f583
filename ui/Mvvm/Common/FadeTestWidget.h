#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "runtime/Cancellation.h"

namespace UI::Mvvm::Common {

/// A developer's probe, used by no screen: turns its label green and logs the start and end of a fade.
class FadeTestWidget : public Engine::Component {
public:
    static void Describe(TypeTable<FadeTestWidget>& type);

    void Test();
    void Cancel();

private:
    Ref<Engine::TextLabel> _label;
    CancellationSource _cts;
};

}  // namespace UI::Mvvm::Common
