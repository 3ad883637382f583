/*
 * Adapts engine operations to the three awaiter steps of a coroutine: a finished operation
 * continues at once, while an unfinished one gets the coroutine's continuation attached to its
 * completion event. Each awaiter holds its own copy of the pointer or handle, so the operation can
 * still be reached when the coroutine resumes. Waiting on a plain operation yields nothing;
 * waiting on a handle yields its result.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "runtime/Coroutine.h"

/// Let a coroutine wait for the engine's operations: `co_await AsyncOperationAwaitable::GetAwaiter(operation);`.
/// An operation that fails resumes the coroutine like any other, which then reads its outcome.
namespace Halvor::MvvM::Util::EngineAwaiters {

class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<Engine::AsyncOperation> operation)
        : _operation(std::move(operation)) {}

    bool await_ready() const {
        // Thrown before the coroutine suspends, so the error surfaces at the co_await itself.
        if (!_operation) throw NullReferenceError("There is no operation to wait for.");
        return _operation->IsDone();
    }

    void await_suspend(Continuation continuation) const {
        // The continuation is captured by value, since the parameter is gone by the time a later
        // completion runs the callback.
        _operation->Completed.Add([continuation](Engine::AsyncOperation&) { continuation(); });
    }

    void await_resume() const {}

private:
    std::shared_ptr<Engine::AsyncOperation> _operation;
};

// The variant for typed handles; what co_await returns is read from the handle only on resumption,
// when the operation is done.
template <class TResult>
class AsyncOperationHandleAwaiter {
public:
    using Handle = Engine::AsyncOperationHandle<TResult>;

    explicit AsyncOperationHandleAwaiter(Handle handle) : _handle(std::move(handle)) {}

    bool await_ready() const { return _handle.IsDone(); }

    void await_suspend(Continuation continuation) const {
        _handle.Completed().Add([continuation](const Handle&) { continuation(); });
    }

    /// Empty after a failure.
    TResult await_resume() const { return _handle.Result(); }

private:
    Handle _handle;
};

namespace AsyncOperationAwaitable {

inline AsyncOperationAwaiter GetAwaiter(std::shared_ptr<Engine::AsyncOperation> operation) {
    return AsyncOperationAwaiter(std::move(operation));
}

}  // namespace AsyncOperationAwaitable

namespace AsyncOperationHandleAwaitable {

// Deduces the result type from the handle, so callers need not name it.
template <class TResult>
AsyncOperationHandleAwaiter<TResult> GetAwaiter(const Engine::AsyncOperationHandle<TResult>& handle) {
    return AsyncOperationHandleAwaiter<TResult>(handle);
}

}  // namespace AsyncOperationHandleAwaitable

}  // namespace Halvor::MvvM::Util::EngineAwaiters
