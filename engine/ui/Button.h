#pragma once

#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace Engine {

/// A control that acts on a click: a press and a release over it, by the left button or a finger, while it is
/// interactable.
class Button : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(TypeTable<Button>& type);

    /// Raised inside the pointer's release.
    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
