#pragma once

#include <memory>

#include "core/mvvm/BaseViewModel.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "runtime/Task.h"

namespace UI::Mvvm::HUD {

struct HudServices {
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<::Mediator::HudMediator> Mediator;
};

class HudViewModel : public Halvor::MvvM::Model::ViewModelOf<HudServices> {
public:
    using ViewModelOf::ViewModelOf;

    Task<> RequestACast() { return Player->RegisterCast(); }

    /// Whether a quest has been accepted at this location and its reward is still unpaid.
    bool HasQuest() const;

    /// Whether the next location is within reach and the player has not been told yet.
    bool NewLocationIsDiscovered() const;
};

}  // namespace UI::Mvvm::HUD
