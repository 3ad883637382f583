/*
 * Turns an asset path into a live screen under a parent, in two ways. Both wait for the engine and
 * then pass the same check before they hand out an instance. One gets the instance from the engine
 * ready made, with a callback to release it; the other loads a template and instantiates it
 * itself.
 */
#include "core/mvvm/ViewLoaders.h"

#include "core/mvvm/AsyncOperationAwaitable.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"

namespace Halvor::MvvM::Loader {

using namespace Util::EngineAwaiters;

namespace {

/// `where` says where the loader looked for the file.
void CheckLoad(bool parentLives, bool found, const std::string& assetPath, const std::string& where) {
    // Tested first, so a load whose parent has gone counts as cancelled even when the template is
    // missing too.
    if (!parentLives) throw OperationCancelledError();
    if (!found) {
        throw Engine::AssetError("The screen template " + assetPath + " could not be loaded: " + assetPath +
                                 ".yaml is missing from " + where + ", or is not a template.");
    }
}

}  // namespace

Task<LoadedView> AddressableViewLoader::InstantiateViewAsync(std::string assetPath, Ref<Engine::RectTransform> parent) {
    const auto handle = Engine::Addressables::InstantiateAsync(assetPath, parent);
    const Ref<Engine::SceneObject> instance = co_await AsyncOperationHandleAwaitable::GetAwaiter(handle);
    CheckLoad(static_cast<bool>(parent), static_cast<bool>(instance), assetPath,
              "the folders that Addressables.yaml lists");
    // The callback holds its own copy of the reference, so it still works after this coroutine has
    // ended.
    const LoadedView loaded{instance, [instance] { Engine::Addressables::ReleaseInstance(instance); }};
    co_return loaded;
}

Task<LoadedView> ResourcesViewLoader::InstantiateViewAsync(std::string assetPath, Ref<Engine::RectTransform> parent) {
    const auto request = Engine::Resources::LoadAsync(assetPath);
    co_await AsyncOperationAwaitable::GetAwaiter(request);
    const auto screen = request->Result<Engine::Template>();
    CheckLoad(static_cast<bool>(parent), screen != nullptr, assetPath, "the game's assets");
    // Must follow the check, since `screen` is null when no template was found.
    const LoadedView loaded{screen->Instantiate(parent), nullptr};
    co_return loaded;
}

}  // namespace Halvor::MvvM::Loader
