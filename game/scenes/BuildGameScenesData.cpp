/*
 * Resolves scene names to paths through a dictionary that is built from the serialized list.
 * Lookups read the dictionary and not the list, so the indexing has to run first.
 */
#include "game/scenes/BuildGameScenesData.h"

#include "runtime/EngineLog.h"

namespace Scriptable::Scene {

void BaseSceneData::Describe(TypeTable<BaseSceneData>& type) {
    type.Field("ScenePath", &BaseSceneData::ScenePath).Required();
    type.Field("SceneName", &BaseSceneData::SceneName).Required();
}

void BuildGameScenesData::Describe(TypeTable<BuildGameScenesData>& type) {
    type.Base<Engine::Asset>();
    type.Field("scenesData", &BuildGameScenesData::_scenesData);
}

void BuildGameScenesData::Init() {
    // Lets the indexing run again on the same asset, where the earlier entries would otherwise
    // count as duplicates.
    Items.Clear();
    for (const BaseSceneData& scene : _scenesData) Items.Add(scene.SceneName, scene);
}

std::string BuildGameScenesData::GetSceneByName(const std::string& sceneName) const {
    if (const BaseSceneData* scene = Items.Find(sceneName)) return scene->ScenePath;
    EngineLog::Error("Scene with name " + sceneName + " isn't exists.");
    return {};
}

}  // namespace Scriptable::Scene
