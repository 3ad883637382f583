#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/AsyncHandler.h"
#include "runtime/Errors.h"
#include "runtime/Ref.h"

namespace detail {

/// What a delegate knows of its target besides how to call it.
struct DelegateTarget {
    Ref<const Object> owner;
    int ownerId = 0;                    // 0 when there is no owner.
    const char* (*method)() = nullptr;  // Null for a lambda.

    std::string_view MethodName() const;
};

/// One function per method: its address is the method's identity and its text holds the method's name.
template <auto Method>
const char* MethodTag() {
    return __PRETTY_FUNCTION__;
}

template <class Function>
struct Bound {
    DelegateTarget target;
    Function function;
};

/// A task is not accepted as a result, since nobody would see its failure.
template <class Function, class... Args>
concept Listener = std::invocable<const Function&, Args...> &&
                   (std::is_void_v<std::invoke_result_t<const Function&, Args...>> ||
                    std::same_as<std::invoke_result_t<const Function&, Args...>, AsyncHandler>);

}  // namespace detail

/// A method of `owner` as a delegate: `Bind<&Hud::OnHudRequest>(this)`.
template <auto Method, std::derived_from<Object> Owner>
auto Bind(Owner* owner) {
    const auto call =
        [owner]<class... Args>(Args&&... args) -> std::invoke_result_t<decltype(Method), Owner*, Args...> {
        return (owner->*Method)(std::forward<Args>(args)...);
    };
    return detail::Bound<decltype(call)>{{owner, owner->InstanceId(), &detail::MethodTag<Method>}, call};
}

/// A lambda that runs only while `owner` lives, and so may capture it: `Bind(this, [this] { ... })`.
template <class Function>
auto Bind(const Object* owner, Function function) {
    return detail::Bound<Function>{{owner, owner->InstanceId()}, std::move(function)};
}

/// A callback without a result that holds its owner weakly, and is skipped once the owner is gone or destroyed.
/// Two are equal when owner and method are; a lambda's delegate equals only its own copies.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <detail::Listener<Args...> Function>
    Delegate(detail::Bound<Function> bound)
        : _state(std::make_shared<State>(State{std::move(bound.target), std::move(bound.function)})) {}

    /// A callback without an owner. What it captures must outlive it.
    template <class Function>
        requires(!std::same_as<Function, Delegate> && detail::Listener<Function, Args...>)
    Delegate(Function function) : Delegate(detail::Bound<Function>{{}, std::move(function)}) {}

    /// Whether a callback is set, whether or not its owner lives.
    explicit operator bool() const { return _state != nullptr; }

    /// Whether a call would reach the callback.
    bool IsAlive() const { return _state && (_state->target.ownerId == 0 || _state->target.owner); }

    /// Does nothing when empty. The callback may safely replace the delegate through which it was called.
    void operator()(Args... args) const {
        if (!IsAlive()) return;
        const std::shared_ptr<const State> state = _state;
        const std::shared_ptr<const Object> owner = state->target.owner.Lock();
        state->function(std::forward<Args>(args)...);
    }

    /// The method's bare name, or "lambda". The delegate must be set.
    std::string_view MethodName() const { return _state->target.MethodName(); }

    /// The same for equal delegates. The delegate must be set.
    int Hash() const { return _state->target.ownerId; }

    friend bool operator==(const Delegate& left, const Delegate& right) {
        if (left._state == right._state) return true;
        if (!left._state || !right._state) return false;
        const detail::DelegateTarget& a = left._state->target;
        const detail::DelegateTarget& b = right._state->target;
        return a.method && a.method == b.method && a.ownerId == b.ownerId;
    }

private:
    struct State {
        detail::DelegateTarget target;
        std::function<void(Args...)> function;
    };

    std::shared_ptr<const State> _state;
};
