#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncOperation.h"

namespace Engine {

/// The loading of one asset by `Resources::LoadAsync`.
class ResourceRequest : public AsyncOperation {
public:
    /// Once done: the asset, or null when it is missing or no T. Throws the `AssetError` of a bad file.
    template <class T>
    std::shared_ptr<T> Result() const {
        if (Failure) std::rethrow_exception(Failure);
        return std::dynamic_pointer_cast<T>(Loaded);
    }

    std::shared_ptr<Asset> Loaded;
    std::exception_ptr Failure;
};

/// Assets by path. A missing one is null and logs nothing; a bad file fails with `AssetError`.
namespace Resources {

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(AssetDatabase::Current().Load(path));
}

/// Every T that is at `path` or in a folder of that name.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& each : AssetDatabase::Current().PathsAt(path)) {
        if (auto asset = Load<T>(each)) assets.push_back(std::move(asset));
    }
    return assets;
}

/// Done in the next frame.
std::shared_ptr<ResourceRequest> LoadAsync(std::string path);

}  // namespace Resources
}  // namespace Engine
