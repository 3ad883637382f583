#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/mvvm/BaseViewModel.h"
#include "game/mediators/FishingCycleMediator.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace UI::Mvvm::Common {

struct FishingCycleServices {
    std::shared_ptr<Mediator::FishingCycleMediator> FishingCycleMediator;
};

/// The model of a screen that follows the steps of a cast, and listens to them until it is unloaded.
/// `TServices` has a member `FishingCycleMediator`.
template <class TData, class TServices = FishingCycleServices>
class FishingCycleViewModel : public Halvor::MvvM::Model::ViewModelOf<TServices, TData> {
public:
    using Halvor::MvvM::Model::ViewModelOf<TServices, TData>::ViewModelOf;

    void Listen(Mediator::FishingActionTurn key, const Delegate<>& listener) {
        this->FishingCycleMediator->Add(key, listener);
        _listeners.emplace_back(key, listener);
    }

    Task<> UnloadAsync() override {
        for (const auto& [key, listener] : std::exchange(_listeners, {})) this->FishingCycleMediator->Rm(key, listener);
        return CompletedTask();
    }

private:
    std::vector<std::pair<Mediator::FishingActionTurn, Delegate<>>> _listeners;
};

}  // namespace UI::Mvvm::Common
