#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ioc/IContext.h"

namespace Halvor::IOC {

enum class LifetimeScope : int32_t {
    Singleton,  ///< One object, made and owned by the container that holds the registration.
    Scoped,     ///< One object for each container that asks.
    Transient,  ///< A new object for every request.
};

using TypeList = std::vector<const TypeInfo*>;

/// Given the container on which `Resolve` was called, and the object that was made for it.
using Activation = std::function<void(IContext& context, const AnyValue& instance)>;

/// One way to answer requests: with a ready instance, or with an object made on demand.
struct Registration {
    /// Given the container for which the object is made, and the source of its constructor's arguments.
    using Creator = std::function<AnyValue(IContext& context, const ArgumentSource& dependencies)>;

    TypeList ImplementedTypes;
    LifetimeScope Lifetime = LifetimeScope::Singleton;
    Activation OnActivated;
    Creator Create;  ///< Empty for a ready instance.
    AnyValue Instance;

    bool IsInstance() const { return !Create; }
    bool CouldResolveType(const TypeInfo& type) const { return std::ranges::count(ImplementedTypes, &type) > 0; }
};

/// Uses the last constructor that the type's table states, else `deduced`, else the default one.
Registration::Creator ConstructorOf(const TypeInfo& type, ConstructorInfo deduced = nullptr);

class IRegistrationBuilder {
public:
    virtual ~IRegistrationBuilder() = default;
    virtual std::vector<Registration> Build() const = 0;
};

}  // namespace Halvor::IOC
