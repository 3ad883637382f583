#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "game/abtest/ABTestConfig.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/content/ElementSets.h"
#include "game/content/FishingLocationSO.h"
#include "game/content/OneTypeFishQuestSO.h"
#include "game/scenes/BuildGameScenesData.h"
#include "game/settings/FishConfigSO.h"
#include "game/settings/StickyFishingConfig.h"
#include "game/version/AppSemanticVersion.h"
#include "runtime/Assembly.h"

namespace {

void AddContent(Assembly& game) {
    using namespace Scriptable::Element;
    using namespace Scriptable::Registry;
    game.Add<FishSO, LureSO, FishingLocationSO, OneTypeFishQuestSO, RewardQuestSO>();
    game.Add<FishSet, LureSet, FishingLocationSet, QuestSet>();
}

void AddSettings(Assembly& game) {
    using namespace Data::Config;
    game.Add<FishConfigSO, StickyFishingConfig, TensionStageTimings, ABTestConfig, AppSemanticVersion>();
    game.Add<Scriptable::Scene::BuildGameScenesData>();
}

}  // namespace

void RegisterGameTypes() {
    RegisterCoreTypes();

    Assembly& game = Assembly::Named("Game");
    AddContent(game);
    AddSettings(game);
    game.Add<Audio::Scriptable::AudioSourceSetting, Game::AudioRuntimePlayer>();
}
