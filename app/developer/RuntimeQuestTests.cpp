/*
 * Drives the quest held in the player's data from inspector buttons and writes each outcome to the
 * log. Injection stores that data and loads it; until the load ends, the operations return early.
 * A usual run accepts a quest, books catches towards it and then completes it, with `HasQuest`
 * guarding the last two steps. The quest and its progress live in `PlayerData`, so the methods
 * share only the pointer and the `_ready` flag.
 */
#include "app/developer/RuntimeQuestTests.h"

#include <fmt/format.h>

#include "core/extensions/utility/InspectorAttributes.h"
#include "core/ioc/InjectAttribute.h"
#include "game/content/OneTypeFishQuestSO.h"
#include "game/content/RewardQuestSO.h"
#include "runtime/EngineLog.h"

namespace App::Test {

void RuntimeQuestTests::Describe(TypeTable<RuntimeQuestTests>& type) {
    using Self = RuntimeQuestTests;
    using Tamsk::Attributes::EditorButtonAttribute;
    type.Base<Engine::Component>().Implements<IInjectReceiver>();
    type.Method<&Self::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
    type.Method<&Self::GetNextQuest>("GetNextQuest").With(EditorButtonAttribute{});
    type.Method<&Self::AcceptQuest>("AcceptQuest").With(EditorButtonAttribute{});
    type.Method<&Self::CatchQuestFish>("CatchQuestFish").With(EditorButtonAttribute{});
    type.Method<&Self::CompleteQuest>("CompleteQuest").With(EditorButtonAttribute{});
}

AsyncHandler RuntimeQuestTests::Inject(std::shared_ptr<Service::PlayerData> player) {
    _player = player;
    co_await player->Init();
    // Set only once `Init` has finished, so a button pressed during the load finds it false. If
    // `Init` throws, it stays false and the operations stay shut.
    _ready = true;
}

AsyncHandler RuntimeQuestTests::GetNextQuest() {
    if (!_ready) co_return;
    // The local copy keeps the player's data alive across the wait, and nothing after the wait
    // touches a member of this component.
    const std::shared_ptr<Service::PlayerData> player = _player;
    const Service::PlayerData::Quest quest = co_await player->GetNextQuest();
    if (!quest) {
        EngineLog::Warning("The location has no quest to give.");
        co_return;
    }
    EngineLog::Info(fmt::format("Next quest: {0}, catch {1} {2}", quest->DisplayName, quest->RequiredCount,
                                quest->RequiredFish->DisplayName));
}

AsyncHandler RuntimeQuestTests::AcceptQuest() {
    if (!_ready) co_return;
    const std::shared_ptr<Service::PlayerData> player = _player;
    // A quest that is already resolved is kept, so the one shown by `GetNextQuest` is the one
    // accepted. Resolving may still leave `CurrQuest` null, hence the check below.
    if (!player->CurrQuest) co_await player->GetNextQuest();
    const Service::PlayerData::Quest quest = player->CurrQuest;
    if (!quest) {
        EngineLog::Warning("The location has no quest to give.");
        co_return;
    }
    co_await player->AcceptQuest(quest);
    EngineLog::Info("Accepted " + quest->DisplayName);
}

AsyncHandler RuntimeQuestTests::CatchQuestFish() {
    if (!HasQuest()) co_return;
    const std::shared_ptr<Service::PlayerData> player = _player;
    // The catch must be in place before `UpdateQuestProgress`, which is given no argument.
    // `HasQuest` has just shown that `CurrQuest` is not null.
    player->CastFishingResult = {false, player->CurrQuest->RequiredFish};
    co_await player->UpdateQuestProgress();
    const bool completed = player->QuestProgress().IsCompleted();
    EngineLog::Info(completed ? "The quest is done." : "The quest goes on.");
}

AsyncHandler RuntimeQuestTests::CompleteQuest() {
    if (!HasQuest()) co_return;
    const std::shared_ptr<Service::PlayerData> player = _player;
    const Scriptable::Element::RewardQuestSO& reward = *player->CurrQuest->Reward;
    co_await player->CompleteQuest({reward.Experience, reward.Money});
    EngineLog::Info(fmt::format("Paid {0} experience and {1} money", reward.Experience, reward.Money));
}

bool RuntimeQuestTests::IsQuestAccepted() const {
    // Must come first, since `_player` is null before injection.
    if (!_ready) return false;
    const Data::Save::QuestProgressSaveData& progress = _player->QuestProgress();
    // After Get Next Quest the resolved quest is the next one, whose fish would not count.
    return _player->CurrQuest && progress.IsActive() && _player->CurrQuest->FileName == progress.QuestName;
}

// Tells the two reasons for refusing apart, so that each gets its own warning. After true, a
// caller may dereference `_player->CurrQuest`.
bool RuntimeQuestTests::HasQuest() const {
    if (!_ready) {
        EngineLog::Warning("The player's progress is still loading.");
        return false;
    }
    const bool accepted = IsQuestAccepted();
    if (!accepted) EngineLog::Warning("No quest is accepted: press Accept Quest first.");
    return accepted;
}

}  // namespace App::Test
