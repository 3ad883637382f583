#include "app/boot/BootSceneInjectReceiver.h"

#include <utility>

#include "app/boot/EssentialStart.h"
#include "app/boot/RecordInjection.h"
#include "game/abtest/IABTestService.h"
#include "game/audio/AudioRuntimePlayer.h"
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

/// Wipes all saves unless they were written by the build with that hash.
Task<> CheckInstallRecord(std::shared_ptr<ISerialization> serialization, int32_t hash) {
    const auto stored = co_await serialization->DeserializeAsync<InstallConfig>(InstallConfig::Filename);
    if (stored->IsSameVersion(hash)) co_return;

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
    // Each of these waits a frame or more at a time for its files, so they wait together. Saves are read and written
    // in the order asked, and the loading screen's own reading of the player's record comes after the one here.
    const Task<> player = services.Player->Init();
    const Task<> abTest = services.AbTestService->Init();
    const Task<> loadScreen = services.Provider->OpenView<LoadView>(New<LoadView::Data>());
    co_await player;
    co_await abTest;
    services.AudioPlayer->PlayMusic(_sceneBackgroundMusic);
    co_await loadScreen;

    // The title's hint pulses, and so this lasts, until the scene is unloaded.
    co_await services.Provider->OpenView<BootView>(New<BootView::Data>());
}

}  // namespace App::Boot
