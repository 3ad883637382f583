#pragma once

#include <memory>

#include "core/mvvm/IViewModel.h"
#include "engine/scene/SceneObject.h"
#include "runtime/Delegate.h"

namespace Halvor::MvvM::View {

/// A screen. Once created it is loaded, shown and hidden any number of times, and unloaded.
class IBaseView {
public:
    virtual ~IBaseView() = default;

    /// The root of the screen.
    virtual Ref<Engine::SceneObject> SceneObject() const = 0;
    virtual void SetSceneObject(Ref<Engine::SceneObject> sceneObject) = 0;

    /// Loads, and then hides.
    virtual Task<> LoadInBackgroundAsync() = 0;
    virtual Task<> LoadAsync() = 0;
    /// Unloads the view model, releases the instance and destroys it.
    virtual Task<> UnloadAsync() = 0;
    virtual Task<> ShowAsync(bool forced = false) = 0;
    virtual Task<> HideAsync(bool forced = false) = 0;

    /// `unloadInstance`, which may be empty, gives the instance back to whatever loaded it.
    virtual void Initialize(std::shared_ptr<Model::IViewModel> vm, Delegate<> unloadInstance) = 0;
};

template <class TState>
class IViewAnimator {
public:
    virtual ~IViewAnimator() = default;
    virtual Task<> PlayState(TState playState) = 0;
};

}  // namespace Halvor::MvvM::View
