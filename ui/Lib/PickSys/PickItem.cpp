/*
 * Raises the selection event with the item's id when the pointer is released, and drops all
 * subscribers on destruction.
 */
#include "ui/Lib/PickSys/PickItem.h"

namespace UI::Lib::PickSys {

void PickItem::Describe(TypeTable<PickItem>& type) {
    type.Base<Engine::Component>().Implements<IPickItem>();
    type.Field("targetGraphic", &PickItem::_targetGraphic).Required();
}

bool PickItem::Interactive() const {
    // The graphic's raycast flag doubles as the switch, so no second state can disagree with it.
    return _targetGraphic->RaycastTarget();
}

void PickItem::OnPointerUp(const Engine::PointerEvent&) {
    if (Interactive()) _onSelect(_id);
}

void PickItem::OnDestroy() {
    _onSelect.Clear();
}

}  // namespace UI::Lib::PickSys
