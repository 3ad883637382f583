/*
 * Keeps the two faces exclusive by routing each state through ShowFace, and starts out locked
 * until a card picks a state.
 */
#include "ui/Mvvm/Location/LocationStatusBtn.h"

namespace UI::Mvvm::Location::Component {

void LocationStatusBtn::Describe(TypeTable<LocationStatusBtn>& type) {
    type.Base<CaptionBtn>();
    type.Field("hereBtn", &LocationStatusBtn::_hereBtn).Required();
    type.Field("goBtn", &LocationStatusBtn::_goBtn).Required();
}

void LocationStatusBtn::OnCreate() {
    CaptionBtn::OnCreate();
    Locked();
}

void LocationStatusBtn::Locked() {
    // Null matches neither face, so both are hidden and the button stops taking taps.
    ShowFace(nullptr);
    Clicked.Clear();
}

void LocationStatusBtn::ShowFace(const Ref<Engine::SceneObject>& face) {
    _hereBtn->SetActive(face == _hereBtn);
    _goBtn->SetActive(face == _goBtn);
    SetInteractable(face == _goBtn);
}

}  // namespace UI::Mvvm::Location::Component
