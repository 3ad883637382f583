#pragma once

#include <cstdint>
#include <string>

#include "core/extensions/types/IBaseDTO.h"
#include "runtime/TypeTable.h"

namespace Data::Save {

/// How far the player is with the quest of one location.
struct QuestProgressSaveData : Halvor::Types::Interfaces::IBaseDTO {
    QuestProgressSaveData() = default;
    QuestProgressSaveData(std::string requiredFishName, std::string questName, uint8_t catchProgress,
                          uint8_t catchRequirement);

    static void Describe(TypeTable<QuestProgressSaveData>& type);

    /// A quest has been accepted, and its reward is still to be paid.
    bool IsActive() const { return !QuestName.empty() && !RequiredFishName.empty(); }

    bool IsCompleted() const;

    std::string RequiredFishName;  ///< Emptied when the reward is paid.
    uint8_t CatchProgress = 0;     ///< May pass the requirement.
    uint8_t CatchRequirement = 0;
    std::string QuestName;  ///< The quest last accepted here, which decides the next; empty before the first.
};

}  // namespace Data::Save
