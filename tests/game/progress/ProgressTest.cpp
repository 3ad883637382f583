/*
 * Sets up the game's data services for a test and drives a catch through them. Relaunch resolves
 * the services from a container, makes the player over the in-memory saves and waits for the
 * loads. The saves and reports are not made anew there, so what one run stored is still there for
 * the next.
 */
#include "tests/game/progress/ProgressTest.h"

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "core/ioc/ContextBuilder.h"
#include "game/GameTypes.h"

// The parameters are taken by value because the coroutine still needs them after the frame's wait,
// when the caller's own may be gone.
Task<> MemorySaves::SaveAsync(Files::Bytes record, std::string filename) {
    co_await NextFrame();
    // The count stays at 0 once it gets there, so every later save fails too. A count of 2 lets
    // two saves through, and a negative one only moves further from 0.
    if (SavesBeforeFailure == 0) throw IoError("The disk is full.");
    --SavesBeforeFailure;
    Stored[filename] = record;
}

Task<> MemorySaves::LoadAsync(std::string filename, Decoder decode) {
    co_await NextFrame();
    decode(Stored.at(filename));
}

ProgressTest::ProgressTest() {
    RegisterGameTypes();
    Relaunch();
}

void ProgressTest::Relaunch() {
    using namespace Scriptable::Registry;
    using namespace Service;
    using Engine::Resources::Load;
    Restart();

    Halvor::IOC::ContextBuilder builder;
    builder.RegisterInstance(Load<FishSet>("DataObjects/Sets/FishSet"));
    builder.RegisterInstance(Load<LureSet>("DataObjects/Sets/LureSet"));
    builder.RegisterInstance(Load<QuestSet>("DataObjects/Sets/QuestSet"));
    builder.RegisterInstance(Load<FishingLocationSet>("DataObjects/Sets/FishingLocationSet"));
    builder.Register<QuestData>();
    builder.Register<LocationData>();
    builder.Register<LureData>();
    builder.Register<ProbabilityService>();
    builder.Register<FishData>();
    const auto context = builder.Build();
    locations = context->Resolve<LocationData>();
    lures = context->Resolve<LureData>();
    fishes = context->Resolve<FishData>();

    const auto disposer = Engine::SceneObject::Create("Disposer")->AddComponent<Extension::AppLifetimeDisposer>();
    player = New<PlayerData>(locations, disposer, lures, fishes, reports, saves);
    cycle = New<Mediator::FishingCycleMediator>();
    player->SetCycleMediator(cycle);
    Await(player->Init());
    Await(WhenAll({fishes->LoadAll(), lures->LoadAll()}));
    // Has to follow the player's Init, since the location's name comes from the player.
    Await(fishes->LoadLocationFishes(player->FishingLocationName()));
}

void ProgressTest::RelaunchWith(const SaveData& save) {
    // Stored before the relaunch, so that the new player's Init runs over this save.
    Await(saves->SerializeAsync(New<SaveData>(save), Service::PlayerData::Filename));
    Relaunch();
}

std::vector<bool> ProgressTest::Land(const std::string& fishName) {
    std::vector<bool> results;
    const Delegate<bool> listener = [&results](bool caught) { results.push_back(caught); };
    player->OnCatchResult.Add(listener);
    player->CastFishingResult = {.FishData = Await(fishes->Load(fishName))};
    cycle->ExecByKey(Mediator::FishingActionTurn::ShowCatchResult);
    Step(2);
    // The listener refers to the local results, so it must be gone before they are.
    player->OnCatchResult.Remove(listener);
    return results;
}
