/*
 * Holds the money, experience and lures tied to a quest, and lists them by name for the type
 * table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/LureSO.h"

namespace Scriptable::Element {

/// What a completed quest pays.
class RewardQuestSO : public Engine::Asset {
public:
    static void Describe(TypeTable<RewardQuestSO>& type) {
        type.Base<Engine::Asset>();
        type.Field("Money", &RewardQuestSO::Money);
        type.Field("Experience", &RewardQuestSO::Experience);
        type.Field("Lure", &RewardQuestSO::Lure);
    }

    // Unsigned like `Experience`, so a reward can't be negative.
    uint32_t Money = 0;
    uint32_t Experience = 0;

    /// Neither shown nor granted.
    std::vector<std::shared_ptr<LureSO>> Lure;
};

}  // namespace Scriptable::Element
