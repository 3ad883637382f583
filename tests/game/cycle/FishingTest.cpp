/*
 * Sets up a playable location and gives the tests their means to drive it. Open places the scene
 * objects first, then has LoadProgress create the player and RigTackle connect the rod, and builds
 * the rod service last from all of these. The order is needed because each stage looks up in the
 * world, or takes from the fixture, what an earlier one put there. Once open, the cycle is driven
 * through the mediator that player and rod service share.
 */
#include "tests/game/cycle/FishingTest.h"

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "core/extensions/game/CommonExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/GameTypes.h"
#include "game/catalogue/FishData.h"
#include "game/rod/DefaultRodRigTransformUpdater.h"
#include "game/rod/StickyFishingRodRigTransformUpdater.h"
#include "game/settings/RuntimeConfigService.h"
#include "game/settings/StickyFishingConfig.h"
#include "game/surface/RadiusFishingAreaSpawner.h"
#include "game/surface/TrajectoryFishingAreaSpawner.h"
#include "storage/localsave/PlainSerializer.h"
#include "storage/localsave/RwFileService.h"

using namespace Game::Rod;
using namespace Service;
using Engine::Resources::Load;
using Extension::AppLifetimeDisposer;

void FishingTest::Open(MiniGame miniGame, const std::string& location, const std::string& fishTemplate) {
    RegisterGameTypes();
    Restart();
    Extension::CommonExtensions::SetApplicationFrameRate();
    // LoadProgress and the rod service both look this component up, so it has to be in the world
    // before them.
    Engine::SceneObject::Create("Lifetime")->AddComponent<AppLifetimeDisposer>();
    Engine::SceneObject::Create("Audio")->AddComponent<Game::AudioRuntimePlayer>();
    Instantiate("Stages/Camera");
    tackle = Instantiate("Stages/Tackle");
    pool = Instantiate(fishTemplate)->GetComponent<Game::Fish::FishPool>();

    LoadProgress(location);
    RigTackle(miniGame);

    const auto settings =
        New<RuntimeConfigService>(saves, player, Load<Data::Config::FishConfigSO>("Config/FishConfig"));
    // The settings load asynchronously and are waited for before any service gets them.
    Await(settings->WhenLoaded());
    const Ref<IkTarget> hook = Find<IkTarget>();
    // Held in a member so that the service lives as long as the test and goes on answering the
    // mediator.
    _rodService = New<RodService>(hook, rod, Find<AppLifetimeDisposer>(), player, settings, fish, spawner,
                                  New<FishService>(hook, spawner, settings, fish), pool);
    player->SetCycleMediator(mediator);
    _rodService->SetCycleMediator(mediator);
}

void FishingTest::LoadProgress(const std::string& location) {
    using namespace Halvor::LocalSave;
    using namespace Scriptable::Registry;
    const auto quests = New<QuestData>(Load<QuestSet>("DataObjects/Sets/QuestSet"));
    const auto locations = New<LocationData>(Load<FishingLocationSet>("DataObjects/Sets/FishingLocationSet"), quests);
    const auto lures = New<LureData>(Load<LureSet>("DataObjects/Sets/LureSet"));
    const auto species =
        New<FishData>(Load<FishSet>("DataObjects/Sets/FishSet"), locations, New<ProbabilityService>(), lures);
    // Lures, species and the location's fish are all loaded before the player's Init, which reads
    // a save that may name them.
    Await(lures->LoadAll());
    Await(species->LoadAll());
    Await(species->LoadLocationFishes(location));

    saves = New<Serialization::PlainSerializer>(New<File::RwFileService>());
    player = New<PlayerData>(locations, Find<AppLifetimeDisposer>(), lures, species, reporter, saves);
    Await(player->Init());
}

void FishingTest::RigTackle(MiniGame miniGame) {
    std::shared_ptr<IRodRigTransformUpdater> updater;
    if (miniGame == MiniGame::Sticky) {
        const Ref<TrajectoryFishingAreaSpawner> paths = Find<TrajectoryFishingAreaSpawner>();
        // The choice of path depends on the player's number of catches, so the player must exist
        // by now.
        paths->Inject(player);
        // This spawner is a component of the scene, while the other branch creates a plain object;
        // locking the reference lets one pointer type hold either.
        spawner = paths.Lock();
        updater = New<Game::StickyFishingProcess::StickyFishingRodRigTransformUpdater>(
            joystick, fish, Load<Data::Config::StickyFishingConfig>("Config/StickyFishing"));
    } else {
        spawner = New<RadiusFishingAreaSpawner>(Find<Game::Surface::SurfaceSpawnPreset>());
        updater = New<DefaultRodRigTransformUpdater>();
    }

    const Ref<IkTarget> hook = Find<IkTarget>();
    const Ref<RippleFx> ripples = Find<RippleFx>();
    rod = Find<IkRiggedRod>();
    // Hook and ripples refer to each other, so both are looked up before either is injected.
    hook->Inject(ripples);
    ripples->InjectRipple(hook);
    rod->Line().Inject(hook, ripples);
    rod->Inject(Find<Game::AudioRuntimePlayer>(), Load<RodScreenPositionPreset>("Config/RodScreenPositionPreset"), hook,
                updater, Find<Engine::Camera>());
}

void FishingTest::StepUntilTurn(Turn turn) {
    bool raised = false;
    // Kept in a variable because Rm needs the very listener that Add was given.
    const Delegate<> listener = [&raised] { raised = true; };
    mediator->Add(turn, listener);
    // A failure here does not leave the function, so the listener is still removed and cannot
    // write to a local that is gone.
    EXPECT_TRUE(StepUntil([&] { return raised; })) << ToText(turn);
    mediator->Rm(turn, listener);
}

void FishingTest::HookAFish() {
    Await(player->RegisterCast());
    // Listening starts only after the cast is registered, and the hook-up follows in the frame of
    // the first bite.
    StepUntilTurn(Turn::FishStartBites);
    mediator->ExecByKey(Turn::HookUp);
}

Ref<Engine::SceneObject> FishingTest::Instantiate(const std::string& path) {
    return Load<Engine::Template>(path)->Instantiate();
}
