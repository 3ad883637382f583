/*
 * Brings up the location picker once its services are injected. `Inject` starts `Run`, which adds
 * the view factories, initialises the services, opens both views in the background and then shows
 * the picker through the mediator. The same callback is stored under the mediator's `Hud` key,
 * which is how the picker comes back.
 */
#include "app/developer/TestBootSceneInjectReceiver.h"

#include <utility>

#include "app/boot/EssentialStart.h"
#include "app/boot/RecordInjection.h"
#include "game/abtest/IABTestService.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "runtime/Scheduler.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/Load/LoadView.h"
#include "ui/Mvvm/Location/FishLocationView.h"

namespace App::Test {

using Mediator::HudMedScope;
using UI::Mvvm::App::Load::LoadView;
using UI::Mvvm::Location::FishLocationView;

namespace {

/// The picker sets its cards up only when its key shows it. A closing picker hides itself in this frame.
AsyncHandler ShowPicker(Ref<Mediator::HudMediator> mediator) {
    co_await NextFrame();
    // Tested after the wait, because the mediator may have gone during that frame.
    if (mediator) mediator->ExecByKey(HudMedScope::Locations);
}

}  // namespace

// Defined here so that the header needs none of the service types.
struct TestBootSceneInjectReceiver::Services {
    std::shared_ptr<UI::Mvvm::Common::CommonViewProvider> Provider;
    std::shared_ptr<FishLocationView::Factory> PickerFactory;
    std::shared_ptr<LoadView::Factory> LoadViewFactory;
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<Service::ABTest::IABTestService> AbTestService;
    std::shared_ptr<Mediator::HudMediator> HudMediator;
};

void TestBootSceneInjectReceiver::Describe(TypeTable<TestBootSceneInjectReceiver>& type) {
    type.Base<Engine::Component>();
    Boot::InjectRecords<&TestBootSceneInjectReceiver::Inject, Services>(type, "Inject");
}

void TestBootSceneInjectReceiver::Inject(Services services) {
    Boot::EndRunIfFails(Run(std::move(services)), this);
}

Task<> TestBootSceneInjectReceiver::Run(Services services) {
    // The provider has to know both factories before `OpenInBackground` asks it for their views.
    services.Provider->AddFactory(services.PickerFactory);
    services.Provider->AddFactory(services.LoadViewFactory);
    co_await services.Player->Init();
    co_await services.AbTestService->Init();
    co_await services.Provider->OpenInBackground<LoadView>(New<LoadView::Data>());
    co_await services.Provider->OpenInBackground<FishLocationView>(New<FishLocationView::Data>());

    // Captures a `Ref`, not the shared pointer: the mediator stores this delegate and would
    // otherwise keep itself alive.
    const Delegate<> showPicker = Bind(this, [mediator = Ref(services.HudMediator)] { ShowPicker(mediator); });
    services.HudMediator->Add(HudMedScope::Hud, showPicker);
    showPicker();
}

}  // namespace App::Test
