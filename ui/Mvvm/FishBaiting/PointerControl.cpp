/*
 * Turns each release of the pointer into a call of `ImpatientTapsHint` while `WaitABiting` holds.
 */
#include "ui/Mvvm/FishBaiting/PointerControl.h"

namespace UI::Mvvm::FishBaiting::Component {

void PointerControl::Describe(TypeTable<PointerControl>& type) {
    type.Base<Engine::Component>();
}

void PointerControl::OnPointerUp(const Engine::PointerEvent&) {
    if (WaitABiting) {
        ImpatientTapsHint();
    } else {
        // Whoever sets the flag again must also assign the delegate again.
        ImpatientTapsHint = nullptr;
    }
}

}  // namespace UI::Mvvm::FishBaiting::Component
