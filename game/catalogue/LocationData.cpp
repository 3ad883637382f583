/*
 * Looks up locations and works out which location or quest comes next. Lookups go through the
 * inherited `Load`, and `LoadExisting` turns its null into an error for callers that read the
 * location's fields. The order of locations in the set and that of quests in a location are both
 * cyclic and both come from `NameAfter`. No loaded location is kept in a field, so each call asks
 * for it again.
 */
#include "game/catalogue/LocationData.h"

#include <algorithm>

#include "runtime/EngineLog.h"
#include "runtime/Errors.h"

namespace Service {
namespace {

/// The name after `name`, going round. The first follows a name that is not there.
std::string NameAfter(const std::vector<std::string>& names, const std::string& name) {
    // `front` below must not be called on an empty list.
    if (names.empty()) throw OutOfRangeError("Nothing can follow '" + name + "' in an empty list.");
    auto position = std::ranges::find(names, name);
    // An unknown name leaves the position at the end, which is also where the step takes the last
    // name, so both cases give the first. In A, B, C the name after A is B, and after C or X it is
    // A.
    if (position != names.end()) ++position;
    return position == names.end() ? names.front() : *position;
}

}  // namespace

LocationData::LocationData(std::shared_ptr<Scriptable::Registry::FishingLocationSet> set,
                           std::shared_ptr<QuestData> questData)
    : _set(std::move(set)), _questData(std::move(questData)) {}

Task<LocationData::Location> LocationData::GetPlayableLocation(std::string name) {
    if (_set->Contains(name)) {
        const Location location = co_await Load(name);
        // A listed name may still load as null or be a placeholder; both fall through to the first
        // location.
        if (location && !location->IsPlaceholder()) co_return location;
    }
    if (_set->ElementNames.empty()) throw OutOfRangeError("The location set is empty.");
    // The fallback is not tested for fish, so the set has to begin with a location that can be
    // played.
    co_return co_await LoadExisting(_set->ElementNames.front());
}

Task<std::vector<std::string>> LocationData::GetLocationFishes(std::string flockName) {
    const Location location = co_await LoadExisting(flockName);
    std::vector<std::string> names;
    for (const auto& fish : location->Fishes) names.push_back(fish->FileName);
    co_return names;
}

Task<LocationData::Location> LocationData::GetNextLocationData(std::string flockName) {
    const std::string next = NameAfter(_set->ElementNames, flockName);
    // Unlike `LoadExisting`, this gives null when the next listed location cannot be loaded.
    co_return co_await Load(next);
}

Task<std::pair<LocationData::Location, std::string>> LocationData::ValidateQuestName(std::string flockName,
                                                                                     std::string questName) {
    const Location location = co_await LoadExisting(flockName);
    const std::vector<std::string>& quests = location->QuestsNames;
    if (quests.empty()) throw OutOfRangeError("The location " + flockName + " has no quests.");
    const bool isListed = std::ranges::find(quests, questName) != quests.end();
    co_return std::pair(location, isListed ? questName : quests.front());
}

Task<LocationData::Location> LocationData::LoadExisting(std::string name) {
    const Location location = co_await Load(name);
    if (!location) throw KeyNotFoundError("There is no location '" + name + "'.");
    co_return location;
}

Task<std::string> LocationData::GetNextQuestName(std::string flockName, std::string questName) {
    const auto validated = co_await ValidateQuestName(flockName, questName);
    // The bindings refer into `validated`, which therefore has to stay alive until the return.
    const auto& [location, valid] = validated;
    EngineLog::Info("--- LOC. " + location->DisplayName + " " + valid);
    // For an empty name `valid` is already the first quest, and stepping on would skip it. With Q1
    // and Q2, empty gives Q1, Q1 gives Q2 and Q2 gives Q1; an unlisted name counts as Q1 and so
    // gives Q2.
    co_return questName.empty() ? valid : NameAfter(location->QuestsNames, valid);
}

}  // namespace Service
