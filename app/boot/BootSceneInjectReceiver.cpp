#include "app/boot/BootSceneInjectReceiver.h"

#include <utility>

#include "app/boot/EssentialStart.h"
#include "app/boot/RecordInjection.h"
#include "game/abtest/IABTestService.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/catalogue/FishData.h"
#include "game/catalogue/LocationData.h"
#include "game/catalogue/LureData.h"
#include "game/progress/PlayerData.h"
#include "game/version/AppSemanticVersion.h"
#include "game/version/InstallConfig.h"
#include "runtime/EngineLog.h"
#include "storage/localsave/DirUtil.h"
#include "storage/localsave/ISerialization.h"
#include "ui/Mvvm/Boot/BootView.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/Load/LoadView.h"

namespace App::Boot {
namespace {

using Data::Config::InstallConfig;
using Halvor::LocalSave::Serialization::ISerialization;
using UI::Mvvm::App::Boot::BootView;
using UI::Mvvm::App::Load::LoadView;

/// Wipes all saves unless they were written by the build with that hash. A record that is there but that the disk
/// failed to read tells nothing of the build, and a wipe on its word would take every save with it.
Task<> CheckInstallRecord(std::shared_ptr<ISerialization> serialization, int32_t hash) {
    const auto stored = co_await serialization->DeserializeAsync<InstallConfig>(InstallConfig::Filename);
    if (stored->IsSameVersion(hash)) co_return;
    if (serialization->IsUnreadable(InstallConfig::Filename)) {
        EngineLog::Warning("The install record could not be read, so no save is wiped.");
        co_return;
    }

    // A disk that cannot be written is no reason to keep the player from the game.
    try {
        Halvor::LocalSave::Util::DirUtil::UnsafeClearAllSaves("");
        const auto record = New<InstallConfig>();
        record->PlayerBuildHash = hash;
        EngineLog::Info("App install build version number hash: " + ToText(hash));
        co_await serialization->SerializeAsync(record, InstallConfig::Filename);
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
}

}  // namespace

struct BootSceneInjectReceiver::Services {
    std::shared_ptr<UI::Mvvm::Common::CommonViewProvider> Provider;
    std::shared_ptr<BootView::Factory> BootViewFactory;
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<LoadView::Factory> LoadViewFactory;
    Ref<Game::AudioRuntimePlayer> AudioPlayer;
    std::shared_ptr<Data::Config::AppSemanticVersion> SemVer;
    std::shared_ptr<Service::ABTest::IABTestService> AbTestService;
    std::shared_ptr<ISerialization> Serialization;
    // Not used here: asked for so that the catalogues are made in the boot scene's container.
    std::shared_ptr<Service::FishData> FishData;
    std::shared_ptr<Service::LureData> LureData;
    std::shared_ptr<Service::LocationData> Locations;
};

void BootSceneInjectReceiver::Describe(TypeTable<BootSceneInjectReceiver>& type) {
    type.Base<Engine::Component>();
    type.Field("sceneBackgroundMusic", &BootSceneInjectReceiver::_sceneBackgroundMusic).Required();
    InjectRecords<&BootSceneInjectReceiver::Inject, Services>(type, "Inject");
}

void BootSceneInjectReceiver::Inject(Services services) {
    EndRunIfFails(Run(std::move(services)), this);
}

Task<> BootSceneInjectReceiver::Run(Services services) {
    services.Provider->AddFactory(services.BootViewFactory);
    services.Provider->AddFactory(services.LoadViewFactory);

    co_await CheckInstallRecord(services.Serialization, services.SemVer->BuildNumberHash());
    co_await services.Player->Init();
    co_await services.AbTestService->Init();
    services.AudioPlayer->PlayMusic(_sceneBackgroundMusic);
    co_await services.Provider->OpenView<LoadView>(New<LoadView::Data>());

    // The title's hint pulses, and so this lasts, until the scene is unloaded.
    co_await services.Provider->OpenView<BootView>(New<BootView::Data>());
}

}  // namespace App::Boot
