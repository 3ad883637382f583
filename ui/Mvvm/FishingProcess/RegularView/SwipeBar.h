#pragma once

#include "engine/scene/Component.h"
#include "runtime/Cancellation.h"
#include "ui/Mvvm/FishingProcess/RegularView/GreenBarHandle.h"
#include "ui/Mvvm/FishingProcess/RegularView/SwipeMvHandle.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

/// The bar of the timing game, with its zone and its marker.
class SwipeBar : public Engine::Component {
public:
    static void Describe(TypeTable<SwipeBar>& type);

    /// Shows the bar with a new zone. The marker sweeps until `token` is cancelled.
    void Enable(CancellationToken token);
    void Disable();

private:
    Ref<GreenBarHandle> _handle;
    Ref<SwipeMvHandle> _mvHandle;
};

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
