/*
 * Looks up the entry's toggle on first use and keeps it; while none is found, each call searches
 * again.
 */
#include "ui/Lib/ActionComponent/BaseToggleItem.h"

namespace UI::Lib::ActionComponent {

void BaseToggleItem::Describe(TypeTable<BaseToggleItem>& type) {
    type.Base<Engine::Component>();
    type.Field("toggle", &BaseToggleItem::_toggle);
}

Ref<Engine::Toggle> BaseToggleItem::Toggle() {
    if (!_toggle) _toggle = GetComponent<Engine::Toggle>();
    return _toggle;
}

}  // namespace UI::Lib::ActionComponent
