/*
 * Sets the component's enabled flag and its scene object's active state to the same value in one
 * call.
 */
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess {

void EnableableWidget::Describe(TypeTable<EnableableWidget>& type) {
    type.Base<Engine::Component>();
}

void EnableableWidget::Switch(bool on) {
    SetEnabled(on);
    GetSceneObject().SetActive(on);
}

}  // namespace UI::Mvvm::FishingProcess
