#pragma once

#include <memory>

#include "app/boot/RootSceneContext.h"
#include "game/rod/RodScreenPositionPreset.h"
#include "game/surface/SurfaceSpawnPreset.h"

namespace App::Test {

/// Composes the rod of the swipe-bar game without any screens. Its bindings must hold the camera, the tackle and the
/// `RodCraftBench` that plays casts from taps.
class RodCraftSceneContext : public Boot::RootSceneContext {
public:
    static void Describe(TypeTable<RodCraftSceneContext>& type);

protected:
    void Install(Halvor::IOC::ContextBuilder& builder) override;

private:
    Ref<Engine::Transform> _playerTransform;
    Ref<Game::Surface::SurfaceSpawnPreset> _surfaceSpawnPreset;
    std::shared_ptr<Game::Rod::RodScreenPositionPreset> _rodScreenPositionPreset;
};

}  // namespace App::Test
