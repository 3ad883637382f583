/*
 * Shows and hides the bar, and hands the zone's new place to the marker as it starts to sweep.
 */
#include "ui/Mvvm/FishingProcess/RegularView/SwipeBar.h"

#include <utility>

namespace UI::Mvvm::FishingProcess::RegularView::Component {

void SwipeBar::Describe(TypeTable<SwipeBar>& type) {
    type.Base<Engine::Component>();
    type.Field("handle", &SwipeBar::_handle).Required();
    type.Field("mvHandle", &SwipeBar::_mvHandle).Required();
}

void SwipeBar::Enable(CancellationToken token) {
    SetEnabled(true);
    GetSceneObject().SetActive(true);
    // The zone must be placed first, since the marker judges overlap by the returned x and reach.
    _mvHandle->Mv(_handle->PlaceOnABar(), std::move(token));
}

void SwipeBar::Disable() {
    // This does not cancel the sweep. The caller must cancel the token.
    GetSceneObject().SetActive(false);
    SetEnabled(false);
}

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
