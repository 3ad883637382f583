/*
 * Keeps the pressed flag and the background colour of the reel button in step.
 */
#include "ui/Mvvm/FishingProcess/StickyView/ReelButton.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void ReelButton::Describe(TypeTable<ReelButton>& type) {
    type.Base<EnableableWidget>();
    type.Field("background", &ReelButton::_background).Required();
    type.Field("regularColor", &ReelButton::_regularColor);
    type.Field("pressedColor", &ReelButton::_pressedColor);
}

// The pointer handlers and the enable hooks all come through here, so the colour shown follows the
// flag.
void ReelButton::SetPressed(bool pressed) {
    _isPressed = pressed;
    _background->SetColor(pressed ? _pressedColor : _regularColor);
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
