/*
 * Registers a scene's services in four independent groups, so that a context can take only those
 * it needs; the developer context, for one, takes the data alone. Three groups are fixed lists,
 * while `InstallAbTestables` lets the player's category decide what is added. Each function only
 * changes the builder it is given and keeps no state.
 */
#include "app/boot/SceneContextExt.h"

#include "app/boot/GameScreens.h"
#include "core/extensions/async/AppLifetimeDisposer.h"
#include "game/catalogue/FishData.h"
#include "game/cycle/FishService.h"
#include "game/cycle/RodService.h"
#include "game/cycle/RuntimeFishData.h"
#include "game/progress/PlayerData.h"
#include "game/settings/RuntimeConfigService.h"
#include "runtime/EngineLog.h"
#include "storage/localsave/ISerialization.h"

namespace App::Boot::SceneContextExt {

using Halvor::IOC::ContextBuilder;

void InstallData(ContextBuilder& builder) {
    builder.Register<Service::QuestData>();
    builder.Register<Service::LureData>();
    builder.Register<Service::ProbabilityService>();
    builder.Register<Service::LocationData>();
    builder.Register<Service::FishData>();
    builder.Register<Service::PlayerData>();
    // Users must ask for one of its interfaces; the concrete type is not registered here.
    builder.Register<Data::RuntimeFishData>().AsInterfaces();
    EngineLog::Info("Data services installed.");
}

// The category is read once, while the container is being composed, so a later change of category
// does not alter a container already built. If the category has no installers, nothing is
// registered.
void InstallAbTestables(ContextBuilder& builder, const Service::ABTest::IABTestService& abTestService) {
    for (const auto& installer : abTestService.GetInstallersForCategory(abTestService.ABTestCategory())) {
        installer->Install(builder);
    }
}

void InstallGameServices(ContextBuilder& builder) {
    builder.Register<Service::FishService>();
    builder.Register<Service::RodService>();
    builder.Register<Service::RuntimeConfigService>();
}

// What gets registered are factories, not screens, so a screen can be made when it is needed. The
// fishing-process and tutorial factories are absent because they depend on the category and come
// from `InstallAbTestables`.
void InstallGameUI(ContextBuilder& builder, const Ref<UI::Mvvm::Common::CanvasViewRoot>& root) {
    // Made by hand because it needs this scene's canvas root, which is passed in and not
    // registered here.
    builder.RegisterInstance(New<CommonViewProvider>(root));
    builder.Register<Hud::Factory>().AsInterfacesAndSelf();
    builder.Register<LoadView::Factory>().AsInterfacesAndSelf();
    builder.Register<ShopView::Factory>().AsInterfacesAndSelf();
    builder.Register<FishLocationView::Factory>().AsInterfacesAndSelf();
    builder.Register<CastResultPopup::Factory>().AsInterfacesAndSelf();
    builder.Register<QuestCompletePopup::Factory>().AsInterfacesAndSelf();
    builder.Register<NewQuestPopup::Factory>().AsInterfacesAndSelf();
    builder.Register<RuntimeSettingsView::Factory>().AsInterfacesAndSelf();
    builder.Register<FishBaitingView::Factory>().AsInterfacesAndSelf();
    builder.Register<NewLocationPopup::Factory>().AsInterfacesAndSelf();
    EngineLog::Info("game ui installed.");
}

}  // namespace App::Boot::SceneContextExt
