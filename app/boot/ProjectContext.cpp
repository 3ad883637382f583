/*
 * Composes the root container in one pass. `Describe` names the asset fields that must be filled
 * before `Initialize` runs, and `Initialize` turns them into registrations next to two live
 * components and the services that the container builds itself. Scene-level code relies on these
 * entries: the A/B service picks the installers of a location, and the lifetime disposer is what
 * the remote configuration hooks its shutdown to.
 */
#include "app/boot/ProjectContext.h"

#include "app/cloud/CloudServiceCore.h"
#include "core/extensions/async/AppLifetimeDisposer.h"
#include "core/extensions/game/CommonExtensions.h"
#include "core/ioc/Injection.h"
#include "game/abtest/ABTestService.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/scenes/SceneLoader.h"
#include "runtime/EngineLog.h"
#include "storage/localsave/PlainSerializer.h"

namespace App::Boot {

using Halvor::IOC::ContextBuilder;
using Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent;

void ProjectContext::Describe(TypeTable<ProjectContext>& type) {
    type.Base<GlobalContext>();
    type.Field("questSet", &ProjectContext::_questSet).Required();
    type.Field("lureSet", &ProjectContext::_lureSet).Required();
    type.Field("locationSet", &ProjectContext::_locationSet).Required();
    type.Field("fishSet", &ProjectContext::_fishSet).Required();
    type.Field("defaultFishConfig", &ProjectContext::_defaultFishConfig).Required();
    type.Field("audioPlayer", &ProjectContext::_audioPlayer).Required();
    type.Field("scenesData", &ProjectContext::_scenesData).Required();
    type.Field("appSemanticVersion", &ProjectContext::_appSemanticVersion).Required();
    type.Field("abTestConfig", &ProjectContext::_abTestConfig).Required();
}

void ProjectContext::Initialize(ContextBuilder& builder) {
    using namespace Halvor::LocalSave;

    Extension::CommonExtensions::SetApplicationFrameRate();

    // The template is instantiated first because the container must hand out the component of a
    // living object, not the one inside the asset.
    RegisterComponent(builder, _audioPlayer->Instantiate()->GetComponent<Game::AudioRuntimePlayer>());
    // The disposer needs no asset, so its object is made empty here. `CloudRemoteConfig` takes the
    // disposer in its constructor and cannot be built without this registration.
    const Ref<Engine::SceneObject> disposerObject = Engine::SceneObject::Create("AppLifetimeDisposer");
    RegisterComponent(builder, disposerObject->AddComponent<Extension::AppLifetimeDisposer>());
    InstallScriptableInstances(builder);

    builder.Register<CloudService::CloudRemoteConfig>();
    builder.Register<CloudService::CloudServiceCore>();
    // Built by hand because its constructor takes plain strings, which the container could not
    // choose by type.
    builder.RegisterInstance(New<File::RwFileService>("default", "saves"));
    // Registered only under the interface, so users must ask for `ISerialization`, and another
    // format can be put in by changing this line.
    builder.Register<Serialization::PlainSerializer>().As<Serialization::ISerialization>();
    builder.Register<Service::SceneLoader>();
    builder.Register<Service::ABTest::ABTestService>().AsInterfaces();
    EngineLog::Info("Project context initialized.");
}

void ProjectContext::InstallScriptableInstances(ContextBuilder& builder) const {
    builder.RegisterInstance(_appSemanticVersion);
    builder.RegisterInstance(_scenesData);
    builder.RegisterInstance(_fishSet);
    builder.RegisterInstance(_questSet);
    builder.RegisterInstance(_lureSet);
    builder.RegisterInstance(_locationSet);
    builder.RegisterInstance(_defaultFishConfig);
    // Unlike the other assets, this one is registered under its interfaces, so a constructor that
    // asks for `ABTestConfig` itself is not served by this line.
    builder.RegisterInstance(_abTestConfig).AsInterfaces();
    EngineLog::Info("- - - scriptable objects registered - - -");
}

}  // namespace App::Boot
