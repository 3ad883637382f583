/*
 * Defines the keys by which the screens of the heads-up layer are addressed, their names for the
 * type table, and a mediator bound to those keys.
 */
#pragma once

#include <cstdint>

#include "core/mvvm/BaseViewMediator.h"

namespace Mediator {

/// Which screen of the heads-up layer to open or refresh.
enum class HudMedScope : int32_t {
    Hud,
    HudChangedMoneyBalance,
    Locations,
    LureShop,
    CastResultPopup,
    QuestCompletePopup,
    NewQuestPopup,
    NewLocationDiscoveredPopup,
};

inline void DescribeType(TypeTable<HudMedScope>& type) {
    using enum HudMedScope;
    // Names are paired with values by hand, so a new key needs an entry here as well.
    type.Values({{"Hud", Hud},
                 {"HudChangedMoneyBalance", HudChangedMoneyBalance},
                 {"Locations", Locations},
                 {"LureShop", LureShop},
                 {"CastResultPopup", CastResultPopup},
                 {"QuestCompletePopup", QuestCompletePopup},
                 {"NewQuestPopup", NewQuestPopup},
                 {"NewLocationDiscoveredPopup", NewLocationDiscoveredPopup}});
}

// Adds nothing to the base; it gives this set of keys a mediator type of its own.
class HudMediator : public Halvor::MvvM::Mediator::BaseViewMediator<HudMedScope> {};

}  // namespace Mediator
