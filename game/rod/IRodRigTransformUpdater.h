#pragma once

#include "engine/scene/Transform.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

namespace Game::Rod {

/// How a fishing game holds the rod during the fish's run. Both tasks end once `token` is cancelled, or sooner.
class IRodRigTransformUpdater {
public:
    virtual ~IRodRigTransformUpdater() = default;

    virtual Task<> ModifyRigRootParent(Ref<Engine::Transform> rigRootParent, CancellationToken token) = 0;
    virtual Task<> MoveToFishingPosition(Ref<Engine::Transform> model, float time, CancellationToken token) = 0;
};

}  // namespace Game::Rod
