/*
 * Describes a quest as one required fish and a count, on top of the base quest's fields.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/content/BaseQuestSO.h"
#include "game/content/FishSO.h"

namespace Scriptable::Element {

/// Catch a number of fish of one species.
class OneTypeFishQuestSO : public BaseQuestSO {
public:
    static void Describe(TypeTable<OneTypeFishQuestSO>& type) {
        type.Base<BaseQuestSO>();
        type.Field("RequiredCount", &OneTypeFishQuestSO::RequiredCount);
        type.Field("RequiredFish", &OneTypeFishQuestSO::RequiredFish).Required();
    }

    // Stays 0 when the data gives no count, and can't exceed 255.
    uint8_t RequiredCount = 0;
    std::shared_ptr<FishSO> RequiredFish;
};

}  // namespace Scriptable::Element
