#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "runtime/Object.h"

namespace detail {

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

template <class T>
const Object* AsObject(const T* target) {
    if constexpr (std::derived_from<T, Object>) {
        return target;
    } else {
        return dynamic_cast<const Object*>(target);
    }
}

}  // namespace detail

/// A weak handle to an `Object`, or to an interface that one implements. It tests false once its target is gone or
/// destroyed, and using it then throws `NullReferenceError`. T may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _object(detail::AsObject(target)), _target(target) {
        if (_object) _life = _object->weak_from_this();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. The pointer is for use now, not for keeping across a wait.
    T* Get() const { return !_life.expired() && !_object->IsDestroyed() ? _target : nullptr; }

    /// An owning pointer to the target, or null.
    std::shared_ptr<T> Lock() const { return Get() ? std::shared_ptr<T>(_life.lock(), _target) : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowDeadReference(typeid(T*), _target != nullptr);
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// Handles whose targets are gone equal each other and null.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    std::weak_ptr<const Object> _life;
    const Object* _object = nullptr;
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;
