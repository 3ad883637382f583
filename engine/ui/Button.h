#pragma once

#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace Engine {

class Button : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(TypeTable<Button>& type);

    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
