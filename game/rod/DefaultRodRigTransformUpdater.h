#pragma once

#include "game/rod/IRodRigTransformUpdater.h"

namespace Game::Rod {

/// The regular game keeps the rod where it was cast from.
class DefaultRodRigTransformUpdater : public Object, public IRodRigTransformUpdater {
public:
    static void Describe(TypeTable<DefaultRodRigTransformUpdater>& type);

    Task<> ModifyRigRootParent(Ref<Engine::Transform> rigRootParent, CancellationToken token) override;
    Task<> MoveToFishingPosition(Ref<Engine::Transform> model, float time, CancellationToken token) override;
};

}  // namespace Game::Rod
