/*
 * Declares the reward part of the quest panel; Set takes experience first, and since both
 * arguments are uint32_t, swapping them would still compile.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

namespace UI::Mvvm::HUD::Component {

/// What a quest pays.
class QuestHudRewardWidget : public Engine::Component {
public:
    static void Describe(TypeTable<QuestHudRewardWidget>& type);

    void Set(uint32_t experience, uint32_t money);

private:
    Ref<Engine::TextLabel> _experienceRewardField;
    Ref<Engine::TextLabel> _moneyRewardField;
};

}  // namespace UI::Mvvm::HUD::Component
