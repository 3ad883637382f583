#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/ioc/Dependency.h"

/// Finds out what a constructor needs, so that its dependencies are stated only in its own parameter list.
namespace Halvor::IOC::Construction {

inline constexpr size_t MaxDependencies = 16;

/// Becomes whatever dependency the parameter in its place asks for.
class Placeholder {
public:
    Placeholder(const ArgumentSource& source, size_t /*position*/) : _source(source) {}

    template <Dependency T>
    operator T() const {
        return _source(TypeOf<T>()).template As<T>();
    }

private:
    const ArgumentSource& _source;
};

template <class T, size_t... Positions>
constexpr bool Accepts(std::index_sequence<Positions...> /*positions*/) {
    return requires(const ArgumentSource& source) { T{Placeholder(source, Positions)...}; };
}

/// The most dependencies from which a T can be made, or -1 when it cannot be made from any.
template <class T, int Limit = MaxDependencies>
constexpr int Arity() {
    if constexpr (Limit < 0) {
        return -1;
    } else if constexpr (Accepts<T>(std::make_index_sequence<Limit>())) {
        return Limit;
    } else {
        return Arity<T, Limit - 1>();
    }
}

/// A T from its longest constructor, or a plain record with every member filled. Braces resolve them in order.
template <class T>
T Make(const ArgumentSource& source) {
    return [&]<size_t... Positions>(std::index_sequence<Positions...>) {
        return T{Placeholder(source, Positions)...};
    }(std::make_index_sequence<Arity<T>()>());
}

/// Passed to `New`, which would otherwise resolve the arguments in no fixed order. The result is built in place.
template <class T>
struct InPlace {
    const ArgumentSource& Source;

    operator T() const { return Make<T>(Source); }
};

/// Null when T has no public constructor that takes only dependencies.
template <class T>
ConstructorInfo Deduce() {
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_aggregate_v<T> || Arity<T>() == 0) {
            return [](const ArgumentSource&) { return AnyValue::From(New<T>()); };
        } else if constexpr (Arity<T>() > 0) {
            return [](const ArgumentSource& source) { return AnyValue::From(New<T>(InPlace<T>{source})); };
        }
    }
    return nullptr;
}

}  // namespace Halvor::IOC::Construction
