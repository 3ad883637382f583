/*
 * Passes a pointer click on to the Clicked event if the control accepts it.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Describe(TypeTable<Button>& type) {
    type.Base<Selectable>().Implements<IPointerClickHandler>();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Clicked();
}

}  // namespace Engine
