#include "ui/Mvvm/Common/FishingHint.h"

#include "runtime/Scheduler.h"

namespace UI::Mvvm::Common::Component {

void FishingHint::Describe(TypeTable<FishingHint>& type) {
    type.Base<Engine::Component>();
    type.Field("hintField", &FishingHint::_hintField).Required();
    type.Field("plate", &FishingHint::_plate);
    type.Field("hintColor", &FishingHint::_hintColor);
    type.Field("hintFailColor", &FishingHint::_hintFailColor);
    type.Field("defaultDelaySeconds", &FishingHint::_defaultDelaySeconds);
}

Task<> FishingHint::DisplayHint(std::string hint, bool isFailHint, float delaySeconds) {
    if (_hintField->Text() == hint) co_return;

    _hintField->SetColor(isFailHint ? _hintFailColor : _hintColor);
    _hintField->SetText(hint);
    if (_plate) _plate->SetActive(true);
    // Compared by count, not by text: two hints that take turns must not be cut short by their own earlier delays.
    const unsigned showing = ++_showings;
    co_await Delay(delaySeconds < 0 ? _defaultDelaySeconds : delaySeconds);
    if (_hintField && showing == _showings) ResetText();
}

void FishingHint::ResetText() {
    _hintField->SetText("");
    if (_plate) _plate->SetActive(false);
}

}  // namespace UI::Mvvm::Common::Component
