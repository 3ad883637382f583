/*
 * Fills the container of a location scene, and empties the scene's mediators before that container
 * goes. Install adds the mediators, the components listed in the scene, the A/B-tested parts, the
 * game services, the screens and the data, and last the analytics daemon that it finds in the
 * world. The context holds the mediators itself, so the instances it registers are the same ones
 * that BeforeContextDispose clears.
 */
#include "app/boot/GameSceneContext.h"

#include "app/analytics/AnalyticsDaemon.h"
#include "app/boot/SceneContextExt.h"
#include "core/ioc/Injection.h"
#include "engine/scene/World.h"
#include "runtime/EngineLog.h"

namespace App::Boot {

using Halvor::IOC::ContextBuilder;

void GameSceneContext::Describe(TypeTable<GameSceneContext>& type) {
    type.Base<RootSceneContext>();
    type.Field("canvasRoot", &GameSceneContext::_canvasRoot).Required();
    type.Field("rodScreenPositionPreset", &GameSceneContext::_rodScreenPositionPreset).Required();
    // Not required, unlike the two above: an empty list simply registers nothing.
    type.Field("componentRegistry", &GameSceneContext::_componentRegistry);
}

void GameSceneContext::Install(ContextBuilder& builder) {
    InstallMediators(builder);
    RegisterSceneObjects(builder);
    // Taken from the parent, since this container is still being built; the service must be
    // registered there.
    SceneContextExt::InstallAbTestables(builder, *GetParentContext()->Resolve<Service::ABTest::IABTestService>());
    SceneContextExt::InstallGameServices(builder);
    SceneContextExt::InstallGameUI(builder, _canvasRoot);
    SceneContextExt::InstallData(builder);
    builder.RegisterInstance(_rodScreenPositionPreset);

    // As a plain instance, since a second injection would open a second play session.
    builder.RegisterInstance(Engine::World::Current().Find<Analytics::AnalyticsDaemon>()).AsInterfacesAndSelf();
    EngineLog::Info(" Install ");
}

void GameSceneContext::InstallMediators(ContextBuilder& builder) const {
    builder.RegisterInstance(_runtimeConfigMediator);
    builder.RegisterInstance(_fishingCycle);
    builder.RegisterInstance(_hudMediator);
    builder.RegisterInstance(_switchSceneMediator);
}

void GameSceneContext::RegisterSceneObjects(ContextBuilder& builder) const {
    for (const Ref<Engine::Component>& component : _componentRegistry) {
        Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent(builder, component);
    }
}

void GameSceneContext::BeforeContextDispose(Halvor::IOC::IContext& /*context*/) {
    EngineLog::Info("Before context dispose. " + GetSceneObject().GetScene()->Name());
    _runtimeConfigMediator->Clear();
    _fishingCycle->Clear();
    _hudMediator->Clear();
    _switchSceneMediator->Clear();
}

}  // namespace App::Boot
