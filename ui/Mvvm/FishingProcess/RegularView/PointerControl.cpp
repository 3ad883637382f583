/*
 * Turns a press and the release after it into one call each. Each delegate is emptied before it is
 * called, so a handler may assign a new one without losing it.
 */
#include "ui/Mvvm/FishingProcess/RegularView/PointerControl.h"

#include <utility>

#include "engine/scene/Math.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

void PointerControl::Describe(TypeTable<PointerControl>& type) {
    type.Base<EnableableWidget>();
    type.Field("greenBarHandle", &PointerControl::_greenBarHandle).Required();
    type.Field("swipeMvHandle", &PointerControl::_swipeMvHandle).Required();
}

void PointerControl::OnPointerDown(const Engine::PointerEvent&) {
    if (Enabled()) std::exchange(PointerDown, nullptr)();
}

void PointerControl::OnPointerUp(const Engine::PointerEvent&) {
    if (ReleaseResult) std::exchange(ReleaseResult, nullptr)(ValidateReleasePrecision());
}

bool PointerControl::ValidateReleasePrecision() const {
    // Measured from where both stand at the moment of release. The distance must be less than the
    // reach, so a marker exactly at the reach misses.
    const Engine::Vector2 offset = _swipeMvHandle->Pos() - _greenBarHandle->Pos();
    return glm::length(offset) < _greenBarHandle->Reach();
}

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
