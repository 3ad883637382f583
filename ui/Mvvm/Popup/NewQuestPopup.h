#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "ui/Mvvm/Hud/QuestHudRewardWidget.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Popup {

/// Offers the location's next quest, and brings the display back once it has been accepted.
class NewQuestPopup : public PopupView<> {
public:
    using Factory = FactoryOf<NewQuestPopup>;

    static void Describe(TypeTable<NewQuestPopup>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;

    /// Vanishes at once. The animation runs unseen, to leave the pose from which the next opening starts.
    Task<> HideAsync(bool forced = false) override;

private:
    AsyncHandler OnQuestCompleteCall();
    AsyncHandler StartNewQuestClick();

    Ref<HUD::Component::QuestHudRewardWidget> _rewardWidget;
    Ref<Engine::TextLabel> _questDescriptionField;
    Ref<Engine::Image> _requiredFishImg;
    Ref<Engine::Button> _startNewBtn;
    Service::PlayerData::Quest _offered;
};

}  // namespace UI::Mvvm::Popup
