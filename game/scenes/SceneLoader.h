#pragma once

#include <memory>
#include <string>

#include "engine/assets/Scenes.h"
#include "game/scenes/BuildGameScenesData.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace Service {

/// Switches between scenes by name, one switch at a time. It outlives them.
class SceneLoader : public Object {
public:
    explicit SceneLoader(std::shared_ptr<Scriptable::Scene::BuildGameScenesData> scenesData);

    /// Loads the scene, unloads the one that was active and activates the new one. `loadProgress`, which may be
    /// empty, gets a value from 0 to 1 in each frame of the load. An unknown scene logs an error and changes nothing.
    Task<> SwitchSceneAsync(std::string sceneName, Engine::SceneLoadMode mode, Delegate<float> loadProgress);

    /// Only loads. Gives `sceneName`, or the name of the active scene when there is no such scene.
    Task<std::string> LoadAdditiveSceneAsync(std::string sceneName, Delegate<float> loadProgress);

    Task<> UnloadScene(std::string sceneName);

    /// Reports the progress of the operation under way and tells whether it is done.
    bool TrackProgress() const;

private:
    Task<bool> Load(std::string sceneName, Engine::SceneLoadMode mode, Delegate<float> loadProgress);
    void Reset();

    std::shared_ptr<Scriptable::Scene::BuildGameScenesData> _scenesData;
    std::shared_ptr<Engine::AsyncOperation> _asyncLoad;
    Delegate<float> _loadProgress;
};

}  // namespace Service
