#pragma once

#include "engine/ui/PointerEvent.h"
#include "runtime/Delegate.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// The area in which a press hooks the fish.
class PointerControl : public EnableableWidget, public virtual Engine::IPointerDownHandler {
public:
    static void Describe(TypeTable<PointerControl>& type);

    /// Called by the next press while the control is enabled, and then dropped.
    Delegate<> PointerDown;

    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
