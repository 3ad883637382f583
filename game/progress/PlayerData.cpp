/*
 * Keeps the player's progress as one record in memory and changes it through operations that
 * mostly end by saving the whole record. `Init` replaces the default record with the stored one,
 * once that has been checked against the game's locations, quests and lures. A cast starts in
 * `RegisterCast`, which draws the fish into `CastFishingResult`, and comes back through the
 * mediator to `OnCatchFish` or `OnCatchFailed`, so `SetCycleMediator` has to be called first. The
 * picked lure is a separate copy of an owned entry, and the code that spends, buys or picks lures
 * keeps the two counts equal.
 */
#include "game/progress/PlayerData.h"

#include <algorithm>
#include <limits>

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "game/catalogue/FishData.h"
#include "game/mediators/FishingCycleMediator.h"
#include "runtime/EngineLog.h"
#include "storage/localsave/ISerialization.h"

namespace Service {
namespace {

using Data::Save::LureSaveData;
using Data::Save::PlayerSaveData;
using Data::Save::QuestProgressSaveData;
using Mediator::FishingActionTurn;
using Scriptable::Element::FishSO;
using Scriptable::Element::OneTypeFishQuestSO;

/// Adds, stopping at the largest value of the type.
template <class T>
void Increase(T& value, std::type_identity_t<T> amount) {
    // Taking the free room first keeps the sum from wrapping round. A `uint8_t` at 250 that is to
    // grow by 10 has room for 5 and stops at 255.
    const T room = std::numeric_limits<T>::max() - value;
    value += std::min(amount, room);
}

/// The entry of a location, added when missing.
QuestProgressSaveData& EnsureProgress(PlayerSaveData& data, const std::string& location) {
    std::shared_ptr<QuestProgressSaveData>& progress = data.LocationQuestProgress[location];
    // The pointer is tested after the lookup, so an entry that exists but holds null gets a fresh
    // record too.
    if (!progress) progress = New<QuestProgressSaveData>();
    return *progress;
}

// Gives null for a name without an entry and for an entry that holds null. An owned lure with 0
// pieces is still found. `BuyLure` replaces the entry, so the pointer must not be kept past a
// purchase.
LureSaveData* FindOwned(const PlayerSaveData& data, const std::string& lureName) {
    const std::shared_ptr<LureSaveData>* owned = data.AllLures.Find(lureName);
    return owned ? owned->get() : nullptr;
}

/// Makes the picked lure a true copy of an owned lure that the game has, or else no lure.
void MendPickedLure(PlayerSaveData& data, const LureData& lures) {
    const std::string name = data.CurrentPickedLure ? data.CurrentPickedLure->Name.value_or("") : "";
    const LureSaveData* owned = lures.IsListed(name) ? FindOwned(data, name) : nullptr;
    // The count comes from the owned entry, not from the stored copy: a copy saying 3 beside an
    // entry saying 5 becomes 5. Without an owned lure an empty record is made, so later code can
    // dereference the picked lure without a null test.
    data.CurrentPickedLure = owned ? New<LureSaveData>(name, owned->Count) : New<LureSaveData>();
}

/// Brings a progress entry in line with its quest, which is null when the game has no such quest.
void MendProgress(QuestProgressSaveData& progress, const OneTypeFishQuestSO* quest) {
    if (!quest) {
        // This clears the quest name as well, so the location counts as one where no quest has
        // been accepted yet.
        progress = {};
    } else if (progress.IsActive()) {
        // Only an active entry takes the fish's name from the content. Filling it in after the
        // reward was paid would make `IsActive` true again.
        progress.RequiredFishName = quest->RequiredFish->FileName;
    }
}

}  // namespace

PlayerData::PlayerData(std::shared_ptr<LocationData> locationData, Ref<Extension::AppLifetimeDisposer> disposer,
                       std::shared_ptr<LureData> lureData, std::shared_ptr<FishData> fishData,
                       Ref<IProgressReporter> analyticsDaemon,
                       std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization)
    : _locationData(std::move(locationData)),
      _disposer(std::move(disposer)),
      _lureData(std::move(lureData)),
      _fishData(std::move(fishData)),
      _analyticsDaemon(std::move(analyticsDaemon)),
      _serialization(std::move(serialization)),
      _data(New<PlayerSaveData>()) {
    // `PickedProgress` expects an entry for the picked location, and this gives the default record
    // one before `Init` has run.
    EnsureProgress(*_data, _data->PickedLocationName);
}

void PlayerData::OnConstructed() {
    _disposer->Add(Bind<&PlayerData::Destroy>(this));
}

void PlayerData::Destroy() {
    OnCatchResult.Clear();
}

Task<> PlayerData::Init() {
    const auto data = co_await _serialization->DeserializeAsync<PlayerSaveData>(Filename);
    EngineLog::Info(data->ToString());

    const Location location = co_await _locationData->GetPlayableLocation(data->PickedLocationName);
    // The playable location may differ from the stored one, so its name is written back before the
    // progress entry and the next location are looked up by it.
    data->PickedLocationName = location->FileName;
    const Location target = co_await _locationData->GetNextLocationData(location->FileName);

    QuestProgressSaveData& progress = EnsureProgress(*data, location->FileName);
    Quest quest;
    if (!progress.QuestName.empty()) {
        quest = co_await _locationData->GetQuestByName<OneTypeFishQuestSO>(progress.QuestName);
    }
    // The quest is null both when no name was stored and when the name finds nothing, and either
    // way the entry is reset.
    MendProgress(progress, quest.get());
    MendPickedLure(*data, *_lureData);

    // All in one step, so that no frame sees a record that is only partly checked.
    _data = data;
    TargetLocation = target;
    // Without a quest, `CurrQuest` keeps whatever it held before.
    if (quest) CurrQuest = quest;
}

Task<> PlayerData::Save() {
    return _serialization->SerializeAsync(_data, Filename);
}

void PlayerData::ClearData() {
    _serialization->RemoveFile(Filename);
}

void PlayerData::SetCycleMediator(std::shared_ptr<Mediator::FishingCycleMediator> mediator) {
    _cycleMediator = std::move(mediator);
    _cycleMediator->Add(FishingActionTurn::ShowCatchResult, Bind<&PlayerData::OnCatchFish>(this));
    _cycleMediator->Add(FishingActionTurn::Release, Bind<&PlayerData::OnCatchFailed>(this));
}

Task<> PlayerData::RegisterCast() {
    if (!_cycleMediator) throw InvalidOperationError("A cast needs the fishing cycle's mediator.");

    // Clears the last cast's success and fish, so that a failed draw cannot leave the old fish to
    // be booked again.
    CastFishingResult = {};
    const LureSaveData& picked = *_data->CurrentPickedLure;
    // The effect has to be set before the draw below. A picked lure with no pieces left keeps its
    // name in the record, but that name is not passed on here.
    _fishData->ApplyLureEffect(picked.IsEmpty() ? "" : *picked.Name);
    CastFishingResult.FishData = _fishData->GetFishWithProbability();
    if (!CastFishingResult.FishData) throw InvalidOperationError("No fish could be drawn for the cast.");

    // The save comes before the request, so when it throws, the cast is never asked for.
    co_await Save();
    _cycleMediator->ExecByKey(FishingActionTurn::RequestCast);
}

AsyncHandler PlayerData::OnCatchFish() {
    // Throws before anything is booked if the cast has no fish. The reference points into
    // `CastFishingResult`, which the next `RegisterCast` resets, so it is not used after the wait
    // below.
    const FishSO& fish = CastFish();
    CastFishingResult.Success = true;
    Pay({fish.DefaultExperience, fish.DefaultSellCost});
    Increase(_data->SuccessfulFishings, 1);
    _analyticsDaemon->SendFishingAttempt(1);
    // The lure is spent before `UpdateQuestProgress`, whose save then writes the pay, the lure
    // count and the quest's progress together.
    SpendLureOn(fish);

    // The catch is booked even if it cannot be saved, and the screens are waiting for it.
    try {
        co_await UpdateQuestProgress();
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
    OnCatchResult(true);
}

// A loss changes nothing in the record: no piece of the lure is used, and nothing is saved.
void PlayerData::OnCatchFailed() {
    OnCatchResult(false);
    _analyticsDaemon->SendFishingAttempt(0);
}

const QuestProgressSaveData& PlayerData::QuestProgress() const {
    return PickedProgress();
}

Task<> PlayerData::UpdateQuestProgress() {
    QuestProgressSaveData& progress = PickedProgress();
    // Once a quest is paid its required name is empty, so a named fish no longer counts towards
    // it. The count stops at 255.
    if (CastFish().FileName == progress.RequiredFishName) Increase(progress.CatchProgress, 1);
    co_await Save();
}

Task<PlayerData::Quest> PlayerData::GetNextQuest() {
    // A copy, not a reference, because the entry could be replaced during the wait.
    const std::string lastAccepted = QuestProgress().QuestName;
    EngineLog::Info("- - - - GET NEXT QUEST: SAVED NAME: " + lastAccepted);
    CurrQuest = co_await _locationData->GetNextLocationQuest<OneTypeFishQuestSO>(FishingLocationName(), lastAccepted);
    co_return CurrQuest;
}

Task<> PlayerData::AcceptQuest(Quest quest) {
    if (!quest) throw ArgumentNullError("quest");
    // Replaces the whole entry, so counting restarts at 0. The quest's name is stored now, and
    // from here on `GetNextQuest` looks for the one after it.
    PickedProgress() = QuestProgressSaveData(quest->RequiredFish->FileName, quest->FileName, 0, quest->RequiredCount);
    co_await Save();
}

Task<> PlayerData::CompleteQuest(Reward reward) {
    QuestProgressSaveData& progress = PickedProgress();
    EngineLog::Info(" - - - COMPLETED QUEST " + progress.QuestName);
    _data->CompletedQuests.push_back(progress.QuestName);
    _analyticsDaemon->OnQuestCompleted(progress.QuestName);
    Pay(reward);

    // Saved along with the reward, so that quitting before the next quest cannot earn it again.
    progress.CatchProgress = 0;
    // An empty fish name makes `IsActive` false. `QuestName` stays, since `GetNextQuest` needs it
    // to find the following quest.
    progress.RequiredFishName.clear();
    co_await Save();
}

bool PlayerData::LocationIsDiscovered(const std::string& locName) const {
    return std::ranges::find(_data->DiscoveredLocations, locName) != _data->DiscoveredLocations.end();
}

Task<> PlayerData::DiscoverNewLocation(std::string locName) {
    // A known location returns without a save, which also keeps this method from adding a name
    // twice.
    if (LocationIsDiscovered(locName)) co_return;
    _data->DiscoveredLocations.push_back(locName);
    co_await Save();
}

Task<PlayerData::Location> PlayerData::GetNextTargetLocation() {
    return _locationData->GetNextLocationData(FishingLocationName());
}

Task<> PlayerData::ApplyFishingLocation(std::string location) {
    // If this save fails, the method ends before the picked location has been touched.
    co_await Save();

    // The entry must exist before the name changes, or `PickedProgress` would look up a location
    // that has none.
    EnsureProgress(*_data, location);
    const std::string previous = std::exchange(_data->PickedLocationName, location);
    try {
        co_await Save();
    } catch (...) {
        // No scene switch follows, so the player is still there.
        _data->PickedLocationName = previous;
        throw;
    }
    EngineLog::Info(" - - - SAVED LOCATION PICK " + location);
}

// The record is returned as a copy. A lure that has run out comes back with its name and a count
// of 0, but with a null asset.
std::pair<LureSaveData, PlayerData::Lure> PlayerData::GetAppliedLures() const {
    const LureSaveData& picked = *_data->CurrentPickedLure;
    return {picked, picked.IsEmpty() ? nullptr : _lureData->GetLureByName(*picked.Name)};
}

uint8_t PlayerData::GetLureCountByName(const std::string& lureName) const {
    const LureSaveData* owned = FindOwned(*_data, lureName);
    return owned ? owned->Count : 0;
}

bool PlayerData::CanBuyLure(const Scriptable::Element::LureSO& lure) const {
    return _data->Money >= lure.CostPerPiece && !HoldsMostPieces(lure.FileName);
}

Task<bool> PlayerData::BuyLure(Lure lure) {
    if (!lure) throw ArgumentNullError("lure");
    // This test also guards the arithmetic below: the money cannot drop under zero, and the new
    // count is at most 254 + 1 = 255.
    if (!CanBuyLure(*lure)) co_return false;
    const std::string& name = lure->FileName;
    const uint8_t before = GetLureCountByName(name);

    _data->Money -= lure->CostPerPiece;
    _data->AllLures[name] = New<LureSaveData>(name, static_cast<uint8_t>(before + 1));

    // Picking again refreshes the picked copy, which matters most when it is the bought lure and had run out.
    const Lure picked = _data->CurrentPickedLure->Name == name ? lure : GetAppliedLures().second;
    if (picked) co_await UseLure(picked);
    // `UseLure` saves too, but it is skipped when no lure is picked, and the purchase has to be
    // written then as well.
    co_await Save();
    co_return true;
}

Task<bool> PlayerData::UseLure(Lure lure) {
    if (!lure) throw ArgumentNullError("lure");
    const LureSaveData* owned = FindOwned(*_data, lure->FileName);
    // A lure with 0 pieces passes this test and can be picked.
    if (!owned) co_return false;

    *_data->CurrentPickedLure = LureSaveData(lure->FileName, owned->Count);
    co_await Save();
    co_return true;
}

QuestProgressSaveData& PlayerData::PickedProgress() const {
    return *_data->LocationQuestProgress.At(_data->PickedLocationName);
}

const FishSO& PlayerData::CastFish() const {
    if (!CastFishingResult.FishData) throw InvalidOperationError("The cast has no fish.");
    return *CastFishingResult.FishData;
}

void PlayerData::Pay(Reward reward) {
    Increase(_data->Experience, reward.Experience);
    Increase(_data->Money, reward.Money);
}

void PlayerData::SpendLureOn(const FishSO& fish) {
    const Lure lure = GetAppliedLures().second;
    // A piece is used up only when the caught fish is the one the lure targets; other catches cost
    // nothing.
    if (!lure || lure->TargetFish.Fish->FileName != fish.FileName) return;
    // Takes the piece from the picked copy and writes the result to the owned entry, so 3 pieces
    // become 2 in both.
    _data->AllLures.At(lure->FileName)->Count = _data->CurrentPickedLure->UseLure();
}

}  // namespace Service
