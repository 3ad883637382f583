#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace Halvor::MvvM::Loader {

struct LoadedView {
    Ref<Engine::SceneObject> Instance;
    Delegate<> Release;  ///< May be empty.
};

class IViewLoader {
public:
    virtual ~IViewLoader() = default;

    /// A missing template fails with `AssetError`. If `parent` goes with its scene meanwhile, the task is cancelled.
    virtual Task<LoadedView> InstantiateViewAsync(std::string assetPath, Ref<Engine::RectTransform> parent) = 0;
};

}  // namespace Halvor::MvvM::Loader
