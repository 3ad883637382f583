/*
 * Builds one location's quest entry, registers its four fields as required for storage, and
 * decides whether enough fish have been caught.
 */
#include "game/progress/QuestProgressSaveData.h"

#include <utility>

#include <fmt/format.h>

#include "dataformat/DataMember.h"
#include "runtime/EngineLog.h"

namespace Data::Save {

// Two strings and then two numbers stand side by side, so swapping a pair at a call still
// compiles. The fish's name comes before the quest's.
QuestProgressSaveData::QuestProgressSaveData(std::string requiredFishName, std::string questName, uint8_t catchProgress,
                                             uint8_t catchRequirement)
    : RequiredFishName(std::move(requiredFishName)),
      CatchProgress(catchProgress),
      CatchRequirement(catchRequirement),
      QuestName(std::move(questName)) {}

void QuestProgressSaveData::Describe(TypeTable<QuestProgressSaveData>& type) {
    using Self = QuestProgressSaveData;
    type.Implements<IBaseDTO>();
    type.Field("RequiredFishName", &Self::RequiredFishName).With(DataMember{.Order = 0, .IsRequired = true});
    type.Field("CatchProgress", &Self::CatchProgress).With(DataMember{.Order = 1, .IsRequired = true});
    type.Field("CatchRequirement", &Self::CatchRequirement).With(DataMember{.Order = 2, .IsRequired = true});
    type.Field("QuestName", &Self::QuestName).With(DataMember{.Order = 3, .IsRequired = true});
}

bool QuestProgressSaveData::IsCompleted() const {
    // With no catch the quest is not complete, even if the requirement is 0. Otherwise reaching or
    // passing it is enough: 3 / 3 and 4 / 3 both count.
    if (CatchProgress == 0) return false;
    EngineLog::Info(fmt::format("current quest progress {0} / {1}", CatchProgress, CatchRequirement));
    return CatchProgress >= CatchRequirement;
}

}  // namespace Data::Save
