#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "runtime/Dictionary.h"

namespace Scriptable::Scene {

struct BaseSceneData {
    static void Describe(TypeTable<BaseSceneData>& type);

    std::string ScenePath;
    std::string SceneName;
};

template <class T>
class ScriptableSceneContainer : public Engine::Asset {
public:
    Dictionary<std::string, T> Items;

protected:
    ScriptableSceneContainer() = default;
};

/// Turns the names that the game uses for its scenes into their paths.
class BuildGameScenesData : public ScriptableSceneContainer<BaseSceneData> {
public:
    static void Describe(TypeTable<BuildGameScenesData>& type);

    /// Indexes the entries. Fails with `DuplicateKeyError` when two share a name.
    void Init();

    /// The scene's path. An unknown name logs an error and gives an empty one.
    std::string GetSceneByName(const std::string& sceneName) const;

private:
    std::vector<BaseSceneData> _scenesData;
};

}  // namespace Scriptable::Scene
