#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "runtime/Delegate.h"
#include "ui/Lib/PickSys/IPickItem.h"

namespace UI::Lib::PickSys {

/// A single choice among tappable items, whose ids count up from 0 in the order of registration.
class PickSystem : public Engine::Component {
public:
    static void Describe(TypeTable<PickSystem>& type);

    /// `externalSelect`, which may be empty, runs at each tap before the selection moves.
    void RegisterAll(const std::vector<Ref<IPickItem>>& items, const Delegate<uint16_t>& externalSelect,
                     bool selectFirst);

    /// Tapping a locked item never moves the selection.
    void RegisterItem(const Ref<IPickItem>& item, bool locked);

    /// As if the item had been tapped. Does nothing without items; an unknown id fails with `OutOfRangeError`.
    void ForceItemSelect(uint16_t id);

private:
    void MoveSelection(uint16_t id);

    std::vector<Ref<IPickItem>> _items;
    uint16_t _selectedId = 0;
};

}  // namespace UI::Lib::PickSys
