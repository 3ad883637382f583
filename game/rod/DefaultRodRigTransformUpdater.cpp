/*
 * Resets the rod's root to no local rotation and otherwise leaves the rod alone; both tasks are
 * already complete when returned.
 */
#include "game/rod/DefaultRodRigTransformUpdater.h"

namespace Game::Rod {

void DefaultRodRigTransformUpdater::Describe(TypeTable<DefaultRodRigTransformUpdater>& type) {
    type.Implements<IRodRigTransformUpdater>();
}

Task<> DefaultRodRigTransformUpdater::ModifyRigRootParent(Ref<Engine::Transform> rigRootParent, CancellationToken) {
    // Set at once, without a tween, so the token is not needed.
    rigRootParent->SetLocalRotation(Engine::Math::Identity);
    return CompletedTask();
}

Task<> DefaultRodRigTransformUpdater::MoveToFishingPosition(Ref<Engine::Transform>, float, CancellationToken) {
    return CompletedTask();
}

}  // namespace Game::Rod
