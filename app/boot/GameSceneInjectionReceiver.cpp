/*
 * Starts a location scene behind a loading view. The container hands InjectUI three records, and
 * Run takes them through a fixed sequence: prepare the casts, add the view factories, show the
 * loading view, open the other screens one after another, then hide the loading view and bring up
 * the HUD. The player's progress and the catalogues are thus loaded before a screen opens, and the
 * provider has the factories before it is asked for a view. InjectUI does not wait for Run:
 * EndRunIfFails watches it.
 */
#include "app/boot/GameSceneInjectionReceiver.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/analytics/AnalyticsDaemon.h"
#include "app/boot/CastServices.h"
#include "app/boot/EssentialStart.h"
#include "app/boot/GameScreens.h"
#include "app/boot/RecordInjection.h"
#include "app/cloud/CloudRemoteConfig.h"
#include "core/extensions/game/CommonExtensions.h"
#include "engine/scene/Camera.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/catalogue/FishData.h"
#include "game/catalogue/LocationData.h"
#include "game/cycle/FishService.h"
#include "game/cycle/RodService.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "game/settings/RuntimeConfigService.h"
#include "game/surface/IFishingAreaSpawner.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"

namespace App::Boot {

struct GameSceneInjectionReceiver::Services {
    std::shared_ptr<Mediator::HudMediator> HudMediator;
    Ref<Engine::Camera> Camera;
    std::shared_ptr<CloudService::CloudRemoteConfig> Remote;
    // Not used here: asked for so that a location scene that cannot provide them fails at its start.
    std::shared_ptr<Service::LocationData> Locations;
    Ref<Game::AudioRuntimePlayer> AudioPlayer;
    Ref<Analytics::AnalyticsDaemon> Analytics;
    Ref<UI::Mvvm::Common::CanvasViewRoot> ViewRoot;
};

// The tutorial and the fishing process are held by interface, so which variant is shown depends on
// what the container registered, and their data comes from factories of their own.
struct GameSceneInjectionReceiver::Screens {
    std::shared_ptr<CommonViewProvider> Provider;
    std::shared_ptr<Hud::Factory> HeadsUp;
    std::shared_ptr<ShopView::Factory> Shop;
    std::shared_ptr<LoadView::Factory> Load;
    std::shared_ptr<ITutorialScreenFactory> Tutorial;
    std::shared_ptr<IFishingProcessViewFactory> FishingProcess;
    std::shared_ptr<FishBaitingView::Factory> Baiting;
    std::shared_ptr<FishLocationView::Factory> Locations;
    std::shared_ptr<CastResultPopup::Factory> CastResult;
    std::shared_ptr<QuestCompletePopup::Factory> QuestComplete;
    std::shared_ptr<NewQuestPopup::Factory> NewQuest;
    std::shared_ptr<RuntimeSettingsView::Factory> Tuning;
    std::shared_ptr<NewLocationPopup::Factory> NewLocation;
    std::shared_ptr<ITutorialScreenDataFactory> TutorialData;
    std::shared_ptr<IFishingProcessViewDataFactory> FishingProcessData;

    void AddFactories() const {
        // Load and Tuning are in this list but not in BackgroundOpenings, because Run opens those
        // two itself.
        const std::vector<std::shared_ptr<Halvor::MvvM::Factory::IFactory>> factories{
            HeadsUp,   Shop,       Load,          Tutorial, FishingProcess, Baiting,
            Locations, CastResult, QuestComplete, NewQuest, Tuning,         NewLocation};
        for (const auto& factory : factories) Provider->AddFactory(factory);
    }

    /// One for each step of the loading bar. The order is also that in which the screens hear a key.
    std::vector<std::function<Task<>()>> BackgroundOpenings() const {
        // The data of the screens is made here, when the list is built, while each screen opens
        // only when Run calls its function.
        return {Opening<NewLocationPopup>(),
                Opening<Hud>(),
                Opening<ITutorialScreen>(TutorialData->Create()),
                Opening<IFishingProcessView>(FishingProcessData->Create()),
                Opening<FishBaitingView>(),
                Opening<ShopView>(),
                Opening<FishLocationView>(),
                Opening<CastResultPopup>(),
                Opening<QuestCompletePopup>(),
                Opening<NewQuestPopup>()};
    }

    template <class View>
    std::function<Task<>()> Opening(
        std::shared_ptr<Halvor::MvvM::Model::IVmData> data = New<typename View::Data>()) const {
        // Captures the provider and the data by value, so the function does not depend on this
        // record staying alive.
        return [provider = Provider, data] { return provider->OpenInBackground<View>(data); };
    }
};

void GameSceneInjectionReceiver::Describe(TypeTable<GameSceneInjectionReceiver>& type) {
    type.Base<Engine::Component>().Implements<IInjectReceiver>();
    type.Field("backdrop", &GameSceneInjectionReceiver::_backdrop);
    // The record types stand in the order of InjectUI's parameters.
    InjectRecords<&GameSceneInjectionReceiver::InjectUI, Screens, CastServices, Services>(type, "InjectUI");
}

void GameSceneInjectionReceiver::InjectUI(Screens screens, CastServices cast, Services services) {
    EndRunIfFails(Run(std::move(screens), std::move(cast), std::move(services)), this);
}

Task<> GameSceneInjectionReceiver::Run(Screens screens, CastServices cast, Services services) {
    // The camera stays off until the loading view is shown, so that the unfinished scene is not
    // drawn through it.
    services.Camera->SetEnabled(false);
    Extension::CommonExtensions::SetApplicationFrameRate();
    // No location is given, so the catch table loaded is that of the player's own location.
    const Task<> preparing = PrepareCasts(std::move(cast));
    co_await preparing;

    screens.AddFactories();
    const Ref<LoadView> loadView = co_await screens.Provider->GetView<LoadView>(New<LoadView::Data>());
    co_await loadView->LoadAsync();
    co_await loadView->ShowAsync(false);
    services.Camera->SetEnabled(true);
    if (_backdrop) _backdrop->SetActive(false);

    const auto openings = screens.BackgroundOpenings();
    // With ten openings the bar goes from 0 of 10 to 10 of 10. Both counts are 8-bit, so the list
    // must stay within 255.
    const auto stepCount = static_cast<uint8_t>(openings.size());
    uint8_t stepsDone = 0;
    loadView->StepLoad(stepsDone, stepCount);
    for (const auto& open : openings) {
        co_await open();
        loadView->StepLoad(++stepsDone, stepCount);
    }
    co_await loadView->HideAsync(false);

    if (services.Remote->DrawDebugUI) {
        co_await screens.Provider->OpenView<RuntimeSettingsView>(New<RuntimeSettingsView::Data>());
    }
    // Comes last, when the HUD has been opened and the loading view no longer covers it.
    services.HudMediator->ExecByKey(Mediator::HudMedScope::Hud);
}

}  // namespace App::Boot
