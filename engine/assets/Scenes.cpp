/*
 * Turns scene files into live scenes, either within the call or in stages across frames. Both ways
 * read the file, build its root objects and add them to the world under the file's name. The
 * staged way is a coroutine that shares one operation with the caller, reports progress to it and
 * completes it last.
 */
#include "engine/assets/Scenes.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/Application.h"
#include "runtime/Scheduler.h"

namespace Engine::Scenes {
namespace {

std::shared_ptr<SceneFile> ReadFile(std::string_view path) {
    auto file = Resources::Load<SceneFile>(path);
    // The cast gives null for a missing asset and for one of another type, so one message covers
    // both.
    if (!file) throw AssetError(std::string(path) + ".yaml: is missing or is not a scene");
    return file;
}

// A frame for each stage, so that a progress bar is drawn in between.
AsyncHandler LoadInStages(std::string path, SceneLoadMode mode, std::shared_ptr<AsyncOperation> operation) {
    try {
        co_await NextFrame();
        const std::shared_ptr<SceneFile> file = ReadFile(path);
        operation->Report(0.5F);

        co_await NextFrame();
        const auto roots = ObjectPlan::Build(file->Roots);
        // Building comes before the removal, so a plan that cannot be built leaves the loaded
        // scenes in place.
        if (mode == SceneLoadMode::Single) World::Current().RemoveAllScenes();
        operation->Report(0.9F);

        co_await NextFrame();
        World::Current().AddScene(file->Name, roots);
    } catch (const AssetError&) {
        // Only an AssetError sets the exit status; other exceptions pass through without it.
        Application::Current().ExitStatus = 1;
        throw;
    }
    operation->Complete();
}

}  // namespace

Scene& Load(std::string_view path) {
    const std::shared_ptr<SceneFile> file = ReadFile(path);
    return World::Current().AddScene(file->Name, ObjectPlan::Build(file->Roots));
}

std::shared_ptr<AsyncOperation> LoadAsync(std::string path, SceneLoadMode mode) {
    if (path.empty()) return nullptr;
    auto operation = New<AsyncOperation>();
    LoadInStages(std::move(path), mode, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name) {
    Scene* scene = World::Current().FindScene(name);
    if (!scene) throw ArgumentError("There is no loaded scene called " + std::string(name) + ".");
    World::Current().RemoveScene(*scene);
    auto operation = New<AsyncOperation>();
    // The callback shares ownership, so the operation survives until then even if the caller drops
    // it.
    Scheduler::Current().After(0, [operation] { operation->Complete(); });
    return operation;
}

}  // namespace Engine::Scenes
