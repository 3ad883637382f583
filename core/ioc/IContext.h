#pragma once

#include <memory>

#include "core/ioc/Dependency.h"
#include "runtime/IDisposable.h"
#include "runtime/TypeTable.h"

namespace Halvor::IOC {

/// A dependency container. Lookup is by exact type, here first and then in the parents. Main thread only.
class IContext : public IDisposable {
public:
    static void Describe(TypeTable<IContext>& type) { type.Implements<IDisposable>(); }

    /// Any failure arrives as a `TypeResolutionException` that holds the cause.
    virtual AnyValue Resolve(const TypeInfo& type) = 0;

    /// A `shared_ptr<T>`; or a T where that is a handle, a `std::vector` of all there are, a `Func` or a `Lazy`.
    template <class T>
    auto Resolve() {
        const AnyValue resolved = Resolve(TypeOf<T>());
        if constexpr (Dependency<T>) {
            return resolved.As<T>();
        } else {
            return resolved.As<std::shared_ptr<T>>();
        }
    }
};

}  // namespace Halvor::IOC
