/*
 * Adds the game's types to the assembly named Game. RegisterGameTypes registers the core types
 * first, then hands that one assembly by reference to three helpers, for content, settings and
 * tackle. The audio types are added at the end.
 */
#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "game/abtest/ABTestConfig.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/content/ElementSets.h"
#include "game/content/FishingLocationSO.h"
#include "game/content/OneTypeFishQuestSO.h"
#include "game/fish/FishPool.h"
#include "game/rod/CastPositionGen.h"
#include "game/rod/IkRiggedRod.h"
#include "game/rod/SimpleBobber.h"
#include "game/scenes/BuildGameScenesData.h"
#include "game/settings/FishConfigSO.h"
#include "game/settings/StickyFishingConfig.h"
#include "game/surface/SurfaceSpawnPreset.h"
#include "game/surface/TrajectoryFishingAreaSpawner.h"
#include "game/version/AppSemanticVersion.h"
#include "runtime/Assembly.h"

namespace {

// The using directives stay inside the helpers, so that the short names of one area do not meet
// those of another.
void AddContent(Assembly& game) {
    using namespace Scriptable::Element;
    using namespace Scriptable::Registry;
    // Each name is a template argument, so a new type needs its declaration from one of the
    // headers above before it can be listed.
    game.Add<FishSO, LureSO, FishingLocationSO, OneTypeFishQuestSO, RewardQuestSO>();
    game.Add<FishSet, LureSet, FishingLocationSet, QuestSet>();
}

void AddSettings(Assembly& game) {
    using namespace Data::Config;
    game.Add<FishConfigSO, StickyFishingConfig, TensionStageTimings, ABTestConfig, AppSemanticVersion>();
    game.Add<Scriptable::Scene::BuildGameScenesData>();
}

void AddTackle(Assembly& game) {
    using namespace Game::Fish;
    using namespace Game::Rod;
    using namespace Game::Surface;
    game.Add<IkRiggedRod, IkTarget, RodScreenPositionPreset, RodTipBone, ReelAnimator, RippleFx, SimpleBobber>();
    game.Add<RodLine, RodRingMarker, RodRingsContainer>();
    game.Add<FishPool, FishModel, FishHookBone>();
    game.Add<CastRadiusArea, SurfaceSpawnPreset, Trajectory, Service::TrajectoryFishingAreaSpawner, CastPositionGen>();
}

}  // namespace

void RegisterGameTypes() {
    RegisterCoreTypes();

    Assembly& game = Assembly::Named("Game");
    AddContent(game);
    AddSettings(game);
    AddTackle(game);
    game.Add<Audio::Scriptable::AudioSourceSetting, Game::AudioRuntimePlayer>();
}
