#pragma once

#include <string>

#include "core/mvvm/IViewLoader.h"

namespace Halvor::MvvM::Loader {

/// Finds templates by their addressable key.
class AddressableViewLoader : public Object, public IViewLoader {
public:
    Task<LoadedView> InstantiateViewAsync(std::string assetPath, Ref<Engine::RectTransform> parent) override;
};

/// Finds templates by their path. Nothing needs releasing.
class ResourcesViewLoader : public Object, public IViewLoader {
public:
    Task<LoadedView> InstantiateViewAsync(std::string assetPath, Ref<Engine::RectTransform> parent) override;
};

}  // namespace Halvor::MvvM::Loader
