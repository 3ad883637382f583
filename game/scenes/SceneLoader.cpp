/*
 * Loads and unloads scenes by name, with paths from the scene data. The pending operation and the
 * progress callback are members: a load sets them, polling reads them in each frame, and the two
 * public loaders clear them after a load. A second load would overwrite them, so loads must not
 * overlap.
 */
#include "game/scenes/SceneLoader.h"

#include <utility>

#include "core/mvvm/AsyncOperationAwaitable.h"
#include "engine/scene/World.h"
#include "runtime/EngineLog.h"
#include "runtime/ProcessMemory.h"
#include "runtime/Scheduler.h"

namespace Service {

using Engine::World;

SceneLoader::SceneLoader(std::shared_ptr<Scriptable::Scene::BuildGameScenesData> scenesData)
    : _scenesData(std::move(scenesData)) {
    EngineLog::Info("START SERVICE: [SceneLoader]");
    // The index must exist before the first load looks up a path.
    _scenesData->Init();
}

Task<> SceneLoader::SwitchSceneAsync(std::string sceneName, Engine::SceneLoadMode mode, Delegate<float> loadProgress) {
    // Read before the load, which can change the active scene.
    const std::string current = World::Current().ActiveScene().Name();
    const bool loaded = co_await Load(sceneName, mode, loadProgress);
    if (!loaded) co_return;

    // Any other mode has already replaced the old scene.
    if (mode == Engine::SceneLoadMode::Additive) co_await UnloadScene(current);
    if (Engine::Scene* scene = World::Current().FindScene(sceneName)) World::Current().SetActiveScene(*scene);
    Reset();
    ProcessMemory::ReturnFreed();
}

Task<std::string> SceneLoader::LoadAdditiveSceneAsync(std::string sceneName, Delegate<float> loadProgress) {
    const std::string current = World::Current().ActiveScene().Name();
    const bool loaded = co_await Load(sceneName, Engine::SceneLoadMode::Additive, loadProgress);
    Reset();
    co_return loaded ? sceneName : current;
}

Task<> SceneLoader::UnloadScene(std::string sceneName) {
    // Takes the place of the finished load, so progress read from here on is that of the unload.
    _asyncLoad = Engine::Scenes::UnloadAsync(sceneName);
    co_await Halvor::MvvM::Util::EngineAwaiters::AsyncOperationAwaitable::GetAwaiter(_asyncLoad);
}

bool SceneLoader::TrackProgress() const {
    // With no operation there is nothing to wait for, so a polling loop ends.
    if (!_asyncLoad) return true;
    // Reporting before the test gives the callback the value of the finishing frame too.
    _loadProgress(_asyncLoad->Progress());
    return _asyncLoad->IsDone();
}

Task<bool> SceneLoader::Load(std::string sceneName, Engine::SceneLoadMode mode, Delegate<float> loadProgress) {
    _loadProgress = loadProgress;
    _asyncLoad = Engine::Scenes::LoadAsync(_scenesData->GetSceneByName(sceneName), mode);
    if (!_asyncLoad) {
        EngineLog::Error(sceneName + " Loading failed.");
        co_return false;
    }
    while (!TrackProgress()) co_await NextFrame();
    co_return true;
}

void SceneLoader::Reset() {
    _loadProgress = nullptr;
    _asyncLoad = nullptr;
}

}  // namespace Service
