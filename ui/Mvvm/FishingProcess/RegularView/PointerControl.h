#pragma once

#include "engine/ui/PointerEvent.h"
#include "runtime/Delegate.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"
#include "ui/Mvvm/FishingProcess/RegularView/GreenBarHandle.h"
#include "ui/Mvvm/FishingProcess/RegularView/SwipeMvHandle.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

/// The area in which a press hooks the fish and the release decides the catch.
class PointerControl : public EnableableWidget,
                       public virtual Engine::IPointerDownHandler,
                       public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<PointerControl>& type);

    /// Called by the next press while the control is enabled, and then dropped.
    Delegate<> PointerDown;

    /// Told by the next release whether the marker was over the zone, and then dropped.
    Delegate<bool> ReleaseResult;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    bool ValidateReleasePrecision() const;

    Ref<GreenBarHandle> _greenBarHandle;
    Ref<SwipeMvHandle> _swipeMvHandle;
};

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
