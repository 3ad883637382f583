#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue/BaseDataObjectService.h"
#include "game/catalogue/QuestData.h"
#include "game/content/ElementSets.h"
#include "game/content/FishingLocationSO.h"

namespace Service {

/// Answers questions about locations and the order of their quests. An operation that needs the fields of a
/// location fails with `KeyNotFoundError` when there is no such location.
class LocationData : public BaseDataObjectService<Scriptable::Element::FishingLocationSO> {
public:
    using Location = std::shared_ptr<Scriptable::Element::FishingLocationSO>;

    LocationData(std::shared_ptr<Scriptable::Registry::FishingLocationSet> set, std::shared_ptr<QuestData> questData);

    std::string_view ElementPath() const override { return "DataObjects/Elements/Location/"; }

    Task<Location> LoadLocation(std::string name) { return Load(std::move(name)); }

    /// The location of that name if a player can fish there, and otherwise the first of the set.
    Task<Location> GetPlayableLocation(std::string name);

    /// File names, in the location's order.
    Task<std::vector<std::string>> GetLocationFishes(std::string flockName);

    /// The first location follows the last, and any name that the set lacks.
    Task<Location> GetNextLocationData(std::string flockName);

    /// The location, with `questName` if that is one of its quests and otherwise with the name of its first.
    Task<std::pair<Location, std::string>> ValidateQuestName(std::string flockName, std::string questName);

    template <class T>
    Task<std::shared_ptr<T>> GetQuestByName(std::string questName) {
        return _questData->GetQuestByName<T>(std::move(questName));
    }

    /// The quest after `questName` in the location's endless cycle; the first for an empty name.
    template <class T>
    Task<std::shared_ptr<T>> GetNextLocationQuest(std::string flockName, std::string questName) {
        const std::string next = co_await GetNextQuestName(flockName, questName);
        co_return co_await GetQuestByName<T>(next);
    }

private:
    Task<Location> LoadExisting(std::string name);
    Task<std::string> GetNextQuestName(std::string flockName, std::string questName);

    std::shared_ptr<Scriptable::Registry::FishingLocationSet> _set;
    std::shared_ptr<QuestData> _questData;
};

}  // namespace Service
