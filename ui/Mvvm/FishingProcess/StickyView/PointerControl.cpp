/*
 * Turns a press into a single call of a handler that has to be set again for each use.
 */
#include "ui/Mvvm/FishingProcess/StickyView/PointerControl.h"

#include <utility>

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void PointerControl::Describe(TypeTable<PointerControl>& type) {
    type.Base<EnableableWidget>();
}

void PointerControl::OnPointerDown(const Engine::PointerEvent&) {
    // The field is emptied before the call, so the handler can arm the next press itself.
    if (Enabled()) std::exchange(PointerDown, nullptr)();
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
