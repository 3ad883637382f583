#pragma once

#include "engine/scene/World.h"
#include "runtime/Errors.h"

namespace UI::Mvvm::FishingProcess {

/// The first active T that no scene has taken yet: during a switch the old scene's is still there as well.
/// Fails with `InvalidOperationError` when there is none.
template <class T>
Ref<T> FindUnclaimed() {
    for (const Ref<T>& candidate : Engine::World::Current().FindAll<T>()) {
        if (!candidate->Initialized) return candidate;
    }
    throw InvalidOperationError("The scene has no unused " + TypeOf<T>().Name + ".");
}

}  // namespace UI::Mvvm::FishingProcess
