#pragma once

#include "core/mvvm/RaycastGraphicsOnly.h"
#include "engine/ui/PointerEvent.h"
#include "runtime/Delegate.h"

namespace UI::Mvvm::Common::Component {

/// An invisible area that reports taps. While it is not interactable they pass through to what lies behind it.
class RaycastBackgroundTarget : public Halvor::MvvM::Util::RaycastGraphicsOnly,
                                public virtual Engine::IPointerDownHandler,
                                public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<RaycastBackgroundTarget>& type);

    Delegate<> PointerUpAct;

    bool Interactable() const { return RaycastTarget(); }
    void SetInteractable(bool interactable) { SetRaycastTarget(interactable); }

    /// Taking the press is what brings the release here.
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnDestroy() override;
};

}  // namespace UI::Mvvm::Common::Component
