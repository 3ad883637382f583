#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/mediators/FishingCycleMediator.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Popup {

struct CastResultServices {
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<::Mediator::HudMediator> Mediator;
    std::shared_ptr<::Mediator::FishingCycleMediator> CycleMediator;
    Ref<Game::AudioRuntimePlayer> Audio;
};

class CastResultViewModel : public ViewModelOf<CastResultServices> {
public:
    using ViewModelOf::ViewModelOf;

    /// Has the landed fish put away and the rod brought back to rest.
    void OnClaimCatchResult() { CycleMediator->ExecByKey(::Mediator::FishingActionTurn::ClaimCatchResult); }
};

/// Names the fish just landed and what it paid. The claim leads to the quest's reward, or back to the display.
class CastResultPopup : public PopupView<CastResultViewModel> {
public:
    using Factory = FactoryOf<CastResultPopup>;

    static void Describe(TypeTable<CastResultPopup>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> ShowAsync(bool forced = false) override;

private:
    AsyncHandler OnResult();
    AsyncHandler ClamReward();

    Ref<Engine::SceneObject> _content;
    Ref<Engine::TextLabel> _fishNameField;
    Ref<Engine::TextLabel> _moneyRewardField;
    Ref<Engine::TextLabel> _experienceRewardField;
    Ref<Engine::Button> _claimRewardBtn;
};

}  // namespace UI::Mvvm::Popup
