/*
 * Passes each step of a cast to the listeners registered for it, and drops keys that have none
 * left.
 */
#include "game/mediators/FishingCycleMediator.h"

#include <utility>

namespace Mediator {

void DescribeType(TypeTable<FishingActionTurn>& type) {
    using enum FishingActionTurn;
    type.Values({{"RequestCast", RequestCast},
                 {"Cast", Cast},
                 {"HookUp", HookUp},
                 {"Release", Release},
                 {"FishStartBites", FishStartBites},
                 {"FishStopBites", FishStopBites},
                 {"Catch", Catch},
                 {"ShowCatchResult", ShowCatchResult},
                 {"ClaimCatchResult", ClaimCatchResult}});
}

void FishingCycleMediator::Rm(FishingActionTurn key, Delegate<> action) {
    BaseViewMediator::Rm(key, std::move(action));
    // Looked up after the base class has removed the action, so that the emptiness test sees what
    // remains. The key may also be absent.
    const Event<>* listeners = StateRegistry.Find(key);
    if (listeners && listeners->IsEmpty()) StateRegistry.Remove(key);
}

void FishingCycleMediator::ExecByKey(FishingActionTurn key) {
    // A step without listeners finds no entry and does nothing.
    if (const Event<>* listeners = StateRegistry.Find(key)) (*listeners)();
}

}  // namespace Mediator
