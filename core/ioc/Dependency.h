#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/TypeTable.h"

namespace Halvor::IOC {

/// Marks a type that stands for a request made later, and tells the container how to make one.
struct DeferredMark {
    TypeGetter Target;
    AnyValue (*Make)(std::function<AnyValue()> resolve);
};

/// A dependency that is resolved anew at each call.
template <class T>
class Func {
public:
    explicit Func(std::function<AnyValue()> resolve) : _resolve(std::move(resolve)) {}

    template <class Self>
    static void Describe(TypeTable<Self>& type) {
        const auto make = [](std::function<AnyValue()> resolve) { return AnyValue::From(Self(std::move(resolve))); };
        type.With(DeferredMark{&TypeOf<T>, make});
    }

    std::shared_ptr<T> operator()() const { return _resolve().template As<std::shared_ptr<T>>(); }

private:
    std::function<AnyValue()> _resolve;
};

/// A dependency that is resolved at the first read. Copies share the result.
template <class T>
class Lazy : private Func<T> {
public:
    using Func<T>::Func;
    using Func<T>::Describe;

    const std::shared_ptr<T>& Value() const {
        if (!*_value) *_value = (*this)();
        return *_value;
    }

private:
    std::shared_ptr<std::shared_ptr<T>> _value = std::make_shared<std::shared_ptr<T>>();
};

/// The forms in which a constructor can ask for a service.
template <class T>
concept Dependency = ::detail::PointerLike<T> || ::detail::IsInstanceOf<T, std::vector> ||
                     ::detail::IsInstanceOf<T, Func> || ::detail::IsInstanceOf<T, Lazy>;

}  // namespace Halvor::IOC
