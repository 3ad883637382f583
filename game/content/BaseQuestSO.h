/*
 * Gives quests their common part, a reward and a description, on top of the fields of an element.
 */
#pragma once

#include <memory>
#include <string>

#include "game/content/BaseElementSO.h"
#include "game/content/RewardQuestSO.h"

namespace Scriptable::Element {

class BaseQuestSO : public BaseElementSO {
public:
    static void Describe(TypeTable<BaseQuestSO>& type) {
        type.Base<BaseElementSO>();
        type.Field("Reward", &BaseQuestSO::Reward).Required();
        type.Field("QuestDescription", &BaseQuestSO::QuestDescription);
    }

    std::shared_ptr<RewardQuestSO> Reward;
    // May stay empty, as only `Reward` is marked as required.
    std::string QuestDescription;
};

}  // namespace Scriptable::Element
