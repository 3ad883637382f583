#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Template.h"
#include "runtime/EngineLog.h"
#include "runtime/Scheduler.h"

/// Assets by key, from the folders that assets/Addressables.yaml lists. A key is a file's bare name, or
/// `atlas[sprite]` for a picture in a listed folder called `atlas`. Every operation ends in the next frame. One that
/// finds nothing fails quietly; one that meets a bad file fails and logs why. An empty key throws `ArgumentError`.
namespace Engine::Addressables {

namespace detail {

void CheckKey(const std::string& key);
std::shared_ptr<Asset> LoadByKey(const std::string& key);
std::vector<std::shared_ptr<Asset>> LoadByLabel(const std::string& label);

/// `load` fills the result and says whether it found anything.
template <class T, class Load>
AsyncOperationHandle<T> Start(Load load) {
    AsyncOperationHandle<T> handle;
    Scheduler::Current().After(0, [handle, load] {
        T result{};
        bool found = false;
        EngineLog::Guard([&] { found = load(result); });
        handle.Complete(found ? OperationStatus::Succeeded : OperationStatus::Failed, std::move(result));
    });
    return handle;
}

}  // namespace detail

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key) {
    detail::CheckKey(key);
    return detail::Start<std::shared_ptr<T>>([key](std::shared_ptr<T>& asset) {
        asset = std::dynamic_pointer_cast<T>(detail::LoadByKey(key));
        return asset != nullptr;
    });
}

/// Every T that carries `label`; `onEach` is called as each is loaded.
template <class T>
AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(const std::string& label,
                                                                      Delegate<std::shared_ptr<T>> onEach = {}) {
    detail::CheckKey(label);
    return detail::Start<std::vector<std::shared_ptr<T>>>([label, onEach](std::vector<std::shared_ptr<T>>& assets) {
        for (const auto& loaded : detail::LoadByLabel(label)) {
            if (auto asset = std::dynamic_pointer_cast<T>(loaded)) onEach(assets.emplace_back(std::move(asset)));
        }
        return !assets.empty();
    });
}

/// A copy of the template below `parent`, keeping its local placement. Fails if the parent has gone by then.
AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, Ref<Transform> parent);

/// Gives an instance back, which destroys it. Harmless when it has gone already.
void ReleaseInstance(const Ref<SceneObject>& instance);

}  // namespace Engine::Addressables
