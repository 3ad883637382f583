#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "runtime/Delegate.h"

namespace UI::Mvvm::FishBaiting::Component {

/// Takes the taps of a player who waits for a bite.
class PointerControl : public Engine::Component,
                       public virtual Engine::IPointerDownHandler,
                       public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<PointerControl>& type);

    /// Called at every tap while `WaitABiting` holds; a tap at any other time drops it.
    Delegate<> ImpatientTapsHint;
    bool WaitABiting = false;

    /// Taking the press is what brings the release here.
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& event) override;
};

}  // namespace UI::Mvvm::FishBaiting::Component
