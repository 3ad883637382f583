/*
 * Loads quests by name or by position in the quest set and casts them to the type the caller asks
 * for. `GetQuestByName` and `GetQuestByIndex` both end in `LoadQuest`, which does the load and the
 * cast.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "game/catalogue/BaseDataObjectService.h"
#include "game/content/BaseQuestSO.h"
#include "game/content/ElementSets.h"
#include "runtime/EngineLog.h"

namespace Service {

/// Loads quests. Each operation gives null for a quest that is missing or no T.
class QuestData : public BaseDataObjectService<Scriptable::Element::BaseQuestSO> {
public:
    explicit QuestData(std::shared_ptr<Scriptable::Registry::QuestSet> set) : _set(std::move(set)) {}

    std::string_view ElementPath() const override { return "DataObjects/Elements/Quest/"; }

    template <class T>
    Task<std::shared_ptr<T>> LoadQuest(std::string questName) {
        const auto quest = co_await Load(questName);
        // The cast passes null through, so a quest that was not found needs no test of its own.
        co_return std::dynamic_pointer_cast<T>(quest);
    }

    /// Loads only what the quest set lists.
    template <class T>
    Task<std::shared_ptr<T>> GetQuestByName(std::string questName) {
        if (!_set->Contains(questName)) co_return nullptr;
        EngineLog::Info("load quest : " + questName);
        co_return co_await LoadQuest<T>(questName);
    }

    template <class T>
    Task<std::shared_ptr<T>> GetQuestByIndex(size_t idx) {
        // An index past the end makes `at` throw `std::out_of_range`, so it fails and does not
        // give null.
        co_return co_await LoadQuest<T>(_set->ElementNames.at(idx));
    }

private:
    std::shared_ptr<Scriptable::Registry::QuestSet> _set;
};

}  // namespace Service
