/*
 * Sets up the container of the rod scene: the game services, the objects and presets that the
 * scene itself holds, and its own choice of rig updater, area spawner and cycle mediator. The
 * required fields are filled from the scene, and `Install` then registers them for the services to
 * receive.
 */
#include "app/developer/RodCraftSceneContext.h"

#include "app/boot/SceneContextExt.h"
#include "core/ioc/Injection.h"
#include "engine/scene/Transform.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/rod/DefaultRodRigTransformUpdater.h"
#include "game/surface/RadiusFishingAreaSpawner.h"

namespace App::Test {

using Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent;

void RodCraftSceneContext::Describe(TypeTable<RodCraftSceneContext>& type) {
    type.Base<RootSceneContext>();
    type.Field("playerTransform", &RodCraftSceneContext::_playerTransform).Required();
    type.Field("surfaceSpawnPreset", &RodCraftSceneContext::_surfaceSpawnPreset).Required();
    type.Field("rodScreenPositionPreset", &RodCraftSceneContext::_rodScreenPositionPreset).Required();
}

void RodCraftSceneContext::Install(Halvor::IOC::ContextBuilder& builder) {
    RegisterComponent(builder, _playerTransform);
    RegisterComponent(builder, _surfaceSpawnPreset);
    Boot::SceneContextExt::InstallGameServices(builder);

    // The preset already exists as a field of the scene, so it is registered as an instance rather
    // than as a type to build.
    builder.RegisterInstance(_rodScreenPositionPreset);
    builder.Register<Game::Rod::DefaultRodRigTransformUpdater>().AsInterfaces();
    // Registered under the interface, so this line alone settles which spawner the scene uses.
    builder.Register<Service::RadiusFishingAreaSpawner>().As<Service::IFishingAreaSpawner>();
    // The scene's own, so that its casts end with it.
    builder.Register<Mediator::FishingCycleMediator>();
}

}  // namespace App::Test
