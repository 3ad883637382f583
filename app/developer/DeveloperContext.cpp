/*
 * Composes the container that developer scenes build on, reusing the game's own data registrations
 * so that both run on the same services.
 */
#include "app/developer/DeveloperContext.h"

#include "app/analytics/AnalyticsDaemon.h"
#include "app/boot/SceneContextExt.h"
#include "core/ioc/Injection.h"
#include "game/mediators/HudMediator.h"
#include "game/mediators/SwitchSceneMediator.h"

namespace App::Test {

void DeveloperContext::Describe(TypeTable<DeveloperContext>& type) {
    type.Base<ScriptedContext>();
    type.Field("analytics", &DeveloperContext::_analytics).Required();
}

void DeveloperContext::Initialize(Halvor::IOC::ContextBuilder& builder) {
    // The daemon is registered as a component of a new instance, so the template must have an
    // `AnalyticsDaemon` on it.
    Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent(
        builder, _analytics->Instantiate()->GetComponent<Analytics::AnalyticsDaemon>());
    builder.Register<Mediator::HudMediator>().AsScoped();
    builder.Register<Mediator::SwitchSceneMediator>().AsScoped();
    Boot::SceneContextExt::InstallData(builder);
}

}  // namespace App::Test
