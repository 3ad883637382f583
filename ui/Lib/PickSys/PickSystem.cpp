/*
 * Moves a single selection between items by chaining listeners on the items' own events.
 * Registration gives each item its index as id and shows it deselected. A tap, real or forced,
 * then raises the item's event, which ends in `MoveSelection` unless the item is locked.
 */
#include "ui/Lib/PickSys/PickSystem.h"

#include <string>

#include "runtime/Errors.h"

namespace UI::Lib::PickSys {

void PickSystem::Describe(TypeTable<PickSystem>& type) {
    type.Base<Engine::Component>();
}

void PickSystem::RegisterAll(const std::vector<Ref<IPickItem>>& items, const Delegate<uint16_t>& externalSelect,
                             bool selectFirst) {
    for (const Ref<IPickItem>& item : items) {
        item->OnSelect().Add(externalSelect);
        RegisterItem(item, false);
    }
    if (selectFirst) ForceItemSelect(0);
}

void PickSystem::RegisterItem(const Ref<IPickItem>& item, bool locked) {
    item->Init(static_cast<uint16_t>(_items.size()));
    if (!locked) item->OnSelect().Add(Bind<&PickSystem::MoveSelection>(this));
    _items.push_back(item);
    item->Deselect();
}

void PickSystem::ForceItemSelect(uint16_t id) {
    if (_items.empty()) return;
    if (id >= _items.size()) throw OutOfRangeError("There is no item " + std::to_string(id) + " to pick.");
    _items[id]->OnSelect()(id);
}

void PickSystem::MoveSelection(uint16_t id) {
    // The old item is deselected first, so tapping the selected item again leaves it selected.
    _items[_selectedId]->Deselect();
    _items[id]->Select();
    _selectedId = id;
}

}  // namespace UI::Lib::PickSys
