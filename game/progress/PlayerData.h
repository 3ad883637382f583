#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "game/content/FishingLocationSO.h"
#include "game/content/LureSO.h"
#include "game/content/OneTypeFishQuestSO.h"
#include "game/progress/CastFishingResult.h"
#include "game/progress/IProgressReporter.h"
#include "game/progress/PlayerSaveData.h"
#include "runtime/Event.h"
#include "runtime/Task.h"

namespace Extension {
class AppLifetimeDisposer;
}
namespace Halvor::LocalSave::Serialization {
class ISerialization;
}
namespace Mediator {
class FishingCycleMediator;
}

namespace Service {

class FishData;
class LocationData;
class LureData;

/// The player's progress, and every operation that changes it. Each scene has its own; they share only the save file.
///
/// An operation that saves makes its change first. When the save fails, so does the operation, but the change stays
/// in memory and is written by the next save that succeeds.
class PlayerData : public Object {
public:
    using Location = std::shared_ptr<Scriptable::Element::FishingLocationSO>;
    using Lure = std::shared_ptr<Scriptable::Element::LureSO>;
    using Quest = std::shared_ptr<Scriptable::Element::OneTypeFishQuestSO>;

    struct Reward {
        uint32_t Experience = 0;
        uint32_t Money = 0;
    };

    static constexpr const char* Filename = "PlayerSaveData";

    /// The most pieces of one lure that the player can hold.
    static constexpr uint8_t MostPieces = std::numeric_limits<uint8_t>::max();

    PlayerData(std::shared_ptr<LocationData> locationData, Ref<Extension::AppLifetimeDisposer> disposer,
               std::shared_ptr<LureData> lureData, std::shared_ptr<FishData> fishData,
               Ref<IProgressReporter> analyticsDaemon,
               std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization);

    /// Raised with true once a catch is booked, and with false after a loss.
    Event<bool> OnCatchResult;

    /// The location after the picked one, as of `Init`.
    Location TargetLocation;

    Service::CastFishingResult CastFishingResult;

    /// As last resolved by `Init` or `GetNextQuest`; may be null.
    Quest CurrQuest;

    /// Reads the save, and drops from it whatever the content lacks. What was in memory holds until the task ends.
    Task<> Init();
    Task<> Save();

    /// Deletes the save file. The progress in memory stays, and the next save writes it again.
    void ClearData();

    /// Starts booking the outcome of each cast.
    void SetCycleMediator(std::shared_ptr<Mediator::FishingCycleMediator> mediator);

    /// The setters do not save.
    uint32_t Experience() const { return _data->Experience; }
    void SetExperience(uint32_t experience) { _data->Experience = experience; }
    uint32_t Money() const { return _data->Money; }
    void SetMoney(uint32_t money) { _data->Money = money; }
    uint32_t SuccessfulFishings() const { return _data->SuccessfulFishings; }
    void SetSuccessfulFishings(uint32_t count) { _data->SuccessfulFishings = count; }
    bool WasTutorialEverShown() const { return _data->WasTutorialEverShown; }
    void SetWasTutorialEverShown(bool shown) { _data->WasTutorialEverShown = shown; }

    /// Draws the fish under the picked lure, saves, and then asks for the cast. Fails when no fish can be drawn.
    Task<> RegisterCast();
    AsyncHandler OnCatchFish();
    void OnCatchFailed();

    /// Of the picked location. The reference is for use now, not for keeping across a wait.
    const Data::Save::QuestProgressSaveData& QuestProgress() const;

    /// Counts the cast's fish if the quest asks for it, and saves in any case.
    Task<> UpdateQuestProgress();

    /// Makes the quest that follows the last accepted one `CurrQuest`, without accepting it.
    Task<Quest> GetNextQuest();
    Task<> AcceptQuest(Quest quest);

    /// Pays the reward and leaves the location without an active quest. The caller judges whether it is earned.
    Task<> CompleteQuest(Reward reward);

    const std::string& FishingLocationName() const { return _data->PickedLocationName; }
    bool LocationIsDiscovered(const std::string& locName) const;
    Task<> DiscoverNewLocation(std::string locName);
    Task<Location> GetNextTargetLocation();

    /// When this fails, the picked location is the one from before.
    Task<> ApplyFishingLocation(std::string location);

    /// The picked lure's record, and its asset unless the record is empty.
    std::pair<Data::Save::LureSaveData, Lure> GetAppliedLures() const;
    uint8_t GetLureCountByName(const std::string& lureName) const;

    /// Whether the player holds as many pieces of the lure as there can be.
    bool HoldsMostPieces(const std::string& lureName) const { return GetLureCountByName(lureName) == MostPieces; }

    /// Whether the player has the money for a piece and room for it.
    bool CanBuyLure(const Scriptable::Element::LureSO& lure) const;

    /// Buys one piece. False, and nothing changes, when `CanBuyLure` is false.
    Task<bool> BuyLure(Lure lure);

    /// Picks a lure. False when the player has never owned it.
    Task<bool> UseLure(Lure lure);

private:
    void OnConstructed() override;
    void Destroy();

    Data::Save::QuestProgressSaveData& PickedProgress() const;
    const Scriptable::Element::FishSO& CastFish() const;
    void Pay(Reward reward);
    void SpendLureOn(const Scriptable::Element::FishSO& fish);

    std::shared_ptr<LocationData> _locationData;
    Ref<Extension::AppLifetimeDisposer> _disposer;
    std::shared_ptr<LureData> _lureData;
    std::shared_ptr<FishData> _fishData;
    Ref<IProgressReporter> _analyticsDaemon;
    std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> _serialization;
    std::shared_ptr<Mediator::FishingCycleMediator> _cycleMediator;
    std::shared_ptr<Data::Save::PlayerSaveData> _data;  // Always has a progress entry for the picked location.
};

}  // namespace Service
