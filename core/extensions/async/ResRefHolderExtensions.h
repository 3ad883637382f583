/*
 * Ties the release of loaded assets to a holder's event. Each load starts an operation, suspends
 * until it is done, and then has `Hold` add an action to the event that releases the handle.
 * Results go to the caller, but the loads themselves release nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvvm/AsyncOperationAwaitable.h"
#include "engine/assets/Addressables.h"
#include "engine/ui/Sprite.h"
#include "runtime/Task.h"

namespace Extension {

class IResourceReferenceHolder {
public:
    // Raises nothing itself, so the event has to be raised before the holder goes.
    virtual ~IResourceReferenceHolder() = default;

    /// Raising it releases every asset that was loaded for the holder.
    Event<> DestroyResource;
};

/// Loads addressable assets whose release is left to their holder. A failed load gives an empty result.
namespace ResRefHolderExtensions {

namespace detail {

using Halvor::MvvM::Util::EngineAwaiters::AsyncOperationHandleAwaitable::GetAwaiter;

template <class T>
void Hold(const Ref<IResourceReferenceHolder>& holder, const Engine::AsyncOperationHandle<T>& handle) {
    // The handle is captured by value because the action runs long after the load has returned.
    // With a null holder no release is arranged.
    if (holder) holder->DestroyResource.Add([handle] { handle.Release(); });
}

}  // namespace detail

template <class T>
Task<std::shared_ptr<T>> LoadAssetAsync(Ref<IResourceReferenceHolder> holder, std::string key) {
    const auto handle = Engine::Addressables::LoadAssetAsync<T>(key);
    co_await detail::GetAwaiter(handle);
    // Only a successful load is registered with the holder; a failure is logged here and not
    // thrown.
    if (handle.Status() == Engine::OperationStatus::Succeeded) {
        detail::Hold(holder, handle);
    } else {
        EngineLog::Error("Failed to load the asset " + key);
    }
    co_return handle.Result();
}

template <class T>
Task<std::vector<std::shared_ptr<T>>> LoadByLabelAsync(Ref<IResourceReferenceHolder> holder, std::string label) {
    const auto handle = Engine::Addressables::LoadAssetsAsync<T>(label);
    co_await detail::GetAwaiter(handle);
    EngineLog::Info("Loaded " + ToText(handle.Result().size()) + " assets by label " + label + ": " +
                    ToText(handle.Status()));
    // One handle covers all assets of the label, so they are released together.
    detail::Hold(holder, handle);
    co_return handle.Result();
}

Task<std::shared_ptr<Engine::Sprite>> LoadAtlasedSprite(Ref<IResourceReferenceHolder> holder, std::string atlas,
                                                        std::string key);

}  // namespace ResRefHolderExtensions

}  // namespace Extension
