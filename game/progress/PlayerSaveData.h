#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/LureSaveData.h"
#include "game/progress/QuestProgressSaveData.h"
#include "game/scenes/Constant.h"
#include "runtime/Dictionary.h"

namespace Data::Save {

/// Everything that the player has achieved. Elements are named by their file names.
struct PlayerSaveData : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<PlayerSaveData>& type);

    std::string ToString() const;

    uint32_t Experience = 0;
    uint32_t Money = 0;
    std::string PickedLocationName{Game::Constant::Scenes::MediterraneanSea};
    std::vector<std::string> CompletedQuests;  ///< In order of completion, repeats included.
    Dictionary<std::string, std::shared_ptr<QuestProgressSaveData>> LocationQuestProgress;
    Dictionary<std::string, std::shared_ptr<LureSaveData>> AllLures;
    std::shared_ptr<LureSaveData> CurrentPickedLure = New<LureSaveData>();  ///< A copy of its entry in `AllLures`.
    std::vector<std::string> DiscoveredLocations;
    uint32_t SuccessfulFishings = 0;
    bool WasTutorialEverShown = false;
};

}  // namespace Data::Save
