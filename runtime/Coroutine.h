#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/Object.h"

/// The machinery behind `Task` and `AsyncHandler`. Only awaiters need anything from here: `Continuation`.

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {
class TaskState;
}

/// Resumes a suspended coroutine when called; harmless once the coroutine has been freed. Call it at most once.
/// An awaiter declares `void await_suspend(Continuation continuation)`.
class Continuation {
public:
    template <class Promise>
    Continuation(std::coroutine_handle<Promise> coroutine) : _waiter(coroutine.promise().State()) {}

    void operator()() const;

private:
    std::shared_ptr<detail::TaskState> _waiter;
};

namespace detail {

/// The outcome of a task, shared by its coroutine (if it has one) and every `Task` that refers to it.
class TaskState {
public:
    TaskStatus Status() const { return _status; }
    const std::exception_ptr& Failure() const { return _failure; }

    void SetFailure(std::exception_ptr failure);
    void AddWaiter(Continuation waiter) { _waiters.push_back(std::move(waiter)); }

    /// Settles the status and resumes the waiters in order.
    void Finish();

    /// Throws the task's failure, or `InvalidOperationError` while it still runs.
    void CheckSucceeded() const;

    std::coroutine_handle<> Frame;

private:
    TaskStatus _status = TaskStatus::Running;
    bool _cancelled = false;
    std::exception_ptr _failure;
    std::vector<Continuation> _waiters;
};

/// Keeps a member coroutine's object alive, and lists the coroutine so that it can be freed at exit.
class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }

    auto final_suspend() const noexcept {
        struct FreeThenFinish : std::suspend_always {
            std::shared_ptr<TaskState> state;

            // The frame goes first, so that no waiter sees its locals or its owner still held.
            void await_suspend(std::coroutine_handle<> frame) noexcept {
                const std::shared_ptr<TaskState> finished = std::move(state);
                frame.destroy();
                finished->Finish();
            }
        };
        return FreeThenFinish{{}, _state};
    }

    const std::shared_ptr<TaskState>& State() const { return _state; }

    /// Frees every suspended coroutine of this thread without resuming it.
    static void FreeAll();
    static int LiveCount();

protected:
    explicit PromiseBase(std::shared_ptr<TaskState> state);
    ~PromiseBase();

    template <class Self>
    void KeepAlive(Self& self) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) _owner = self.weak_from_this().lock();
    }

private:
    std::shared_ptr<TaskState> _state;
    std::shared_ptr<const Object> _owner;
    PromiseBase* _newer = nullptr;
    PromiseBase* _older;
};

}  // namespace detail
