#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/AsyncHandler.h"
#include "runtime/Coroutine.h"

template <class T>
class TaskSource;

namespace detail {

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> Result;
};

template <>
struct TaskStateOf<void> : TaskState {};

template <class T>
struct Returning : PromiseBase {
    Returning() : PromiseBase(std::make_shared<TaskStateOf<T>>()) {}
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*State()).Result.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase {
    Returning() : PromiseBase(std::make_shared<TaskStateOf<void>>()) {}
    void return_void() {}
};

}  // namespace detail

/// Work that starts at once and runs on the main thread. It may be awaited by several callers or by none; waiters
/// resume inside the step that ends it. A failure that nobody awaits is lost, so give such a task to `Forget`.
template <class T = void>
class Task {
public:
    class promise_type : public detail::Returning<T> {
    public:
        promise_type() = default;

        // Left unconstrained: g++ 12 silently skips a constrained form.
        template <class Self, class... Args>
        promise_type(Self& self, Args&...) {
            this->KeepAlive(self);
        }

        Task get_return_object() {
            this->State()->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->State());
        }

        void unhandled_exception() { this->State()->SetFailure(std::current_exception()); }
    };

    /// Forgets the result, so that any task can be waited for beside others.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : _state(other._state) {}

    TaskStatus Status() const { return _state->Status(); }
    bool IsDone() const { return Status() != TaskStatus::Running; }

    /// Why the task failed or was cancelled; otherwise null.
    const std::exception_ptr& Failure() const { return _state->Failure(); }

    /// A copy of the result of a finished task; throws its failure.
    T Result() const {
        _state->CheckSucceeded();
        if constexpr (!std::is_void_v<T>) return *static_cast<const detail::TaskStateOf<T>&>(*_state).Result;
    }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(Continuation waiter) const { _state->AddWaiter(std::move(waiter)); }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class Task;
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState> _state;
};

/// A task that is finished by hand. Copies share it, and only the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    /// Takes the result, or nothing for a task without one.
    template <class... Value>
    void Succeed(Value&&... result) const {
        if (_state->Status() != TaskStatus::Running) return;
        if constexpr (!std::is_void_v<T>) _state->Result.emplace(std::forward<Value>(result)...);
        Finish();
    }

    void Fail(std::exception_ptr failure) const {
        if (_state->Status() != TaskStatus::Running) return;
        _state->SetFailure(std::move(failure));
        Finish();
    }

private:
    // A waiter may destroy this source.
    void Finish() const { std::shared_ptr(_state)->Finish(); }

    std::shared_ptr<detail::TaskStateOf<T>> _state = std::make_shared<detail::TaskStateOf<T>>();
};

/// A task that has already succeeded.
Task<> CompletedTask();

/// Ends when all of `tasks` have, with the failure of the first in the list that failed.
/// g++ 12 cannot await a braced list, so name it first: `const std::vector<Task<>> motions{Turn(), Fly()};`.
Task<> WhenAll(std::vector<Task<>> tasks);
