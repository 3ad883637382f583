/*
 * Tracks whether a control is held: a left press sets the flag, but only while the control is
 * interactable.
 */
#include "engine/ui/Selectable.h"

namespace Engine {

void Selectable::Describe(TypeTable<Selectable>& type) {
    type.Base<Component>().Implements<IPointerDownHandler, IPointerUpHandler>();
    type.Field("interactable", &Selectable::_interactable);
    type.Field("pressedScale", &Selectable::PressedScale).Range(0.5, 1.5);
    type.Field("pressedTint", &Selectable::PressedTint);
    type.Field("disabledSprite", &Selectable::DisabledSprite);
    type.Field("disabledTint", &Selectable::DisabledTint);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) _held = true;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Does not ask for interactable, so that a control switched off during a press does not come
    // back held.
    if (event.Button == PointerButton::Left) _held = false;
}

}  // namespace Engine
