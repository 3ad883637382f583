#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mvvm/AsyncOperationAwaitable.h"
#include "engine/assets/Resources.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "runtime/Task.h"

namespace Service {

/// Loads the elements of kind T from their folder.
template <class T>
class BaseDataObjectService : public Object {
public:
    using Catalogue = Dictionary<std::string, std::shared_ptr<T>>;

    /// The folder, with a closing slash.
    virtual std::string_view ElementPath() const = 0;

    /// Null, and nothing is logged, when there is no T of that name.
    Task<std::shared_ptr<T>> Load(std::string name) {
        const auto request = Engine::Resources::LoadAsync(std::string(ElementPath()) + name);
        co_await Halvor::MvvM::Util::EngineAwaiters::AsyncOperationAwaitable::GetAwaiter(request);
        co_return request->template Result<T>();
    }

protected:
    /// Rebuilds `catalogue`, a member of this service, one load after another. A missing element is entered as null;
    /// a repeated name fails with `DuplicateKeyError`.
    Task<> Fill(Catalogue* catalogue, std::vector<std::string> names) {
        catalogue->Clear();
        for (const std::string& name : names) {
            std::shared_ptr<T> element = co_await Load(name);
            catalogue->Add(name, std::move(element));
        }
    }
};

}  // namespace Service
