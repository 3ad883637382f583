#pragma once

#include <cstdint>
#include <memory>

#include "game/content/BaseElementSO.h"

namespace Scriptable::Element {

/// One species of fish.
class FishSO : public BaseElementSO {
public:
    static void Describe(TypeTable<FishSO>& type);

    std::shared_ptr<Engine::Sprite> FishSprite;

    /// What each catch pays.
    uint32_t DefaultExperience = 12;
    uint32_t DefaultSellCost = 25;

    /// Its chance in the catch table, in percent, while no lure changes it.
    uint8_t CatchChance = 15;
};

}  // namespace Scriptable::Element
