#pragma once

#include <cstdint>

#include "core/mvvm/BaseViewMediator.h"

namespace Mediator {

/// The steps of one cast.
enum class FishingActionTurn : int32_t {
    RequestCast,       ///< The fish is drawn, and the rod may be thrown.
    Cast,              ///< The hook is in the water.
    HookUp,            ///< The player has hooked the biting fish.
    Release,           ///< The fish is lost.
    FishStartBites,    ///< A bite begins.
    FishStopBites,     ///< A bite has ended without a hook-up.
    Catch,             ///< The player has won the fight.
    ShowCatchResult,   ///< The fish has been pulled in.
    ClaimCatchResult,  ///< The player has taken the catch.
};

void DescribeType(TypeTable<FishingActionTurn>& type);

/// Carries the steps of a cast between the services and the screens. Unlike the other mediators it lets a key go
/// unheard, and passes a listener's failure on unchanged.
class FishingCycleMediator : public Halvor::MvvM::Mediator::BaseViewMediator<FishingActionTurn> {
public:
    /// A key that loses its last listener counts as never registered.
    void Rm(FishingActionTurn key, Delegate<> action) override;
    void ExecByKey(FishingActionTurn key) override;
};

}  // namespace Mediator
