/*
 * Runs `PointerUpAct` on a release if the area is still interactable at that moment, and drops the
 * delegate on destruction.
 */
#include "ui/Mvvm/Common/RaycastBackgroundTarget.h"

namespace UI::Mvvm::Common::Component {

void RaycastBackgroundTarget::Describe(TypeTable<RaycastBackgroundTarget>& type) {
    type.Base<RaycastGraphicsOnly>();
}

void RaycastBackgroundTarget::OnPointerUp(const Engine::PointerEvent&) {
    if (Interactable()) PointerUpAct();
}

void RaycastBackgroundTarget::OnDestroy() {
    PointerUpAct = nullptr;
    RaycastGraphicsOnly::OnDestroy();
}

}  // namespace UI::Mvvm::Common::Component
