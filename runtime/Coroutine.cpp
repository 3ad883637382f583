/*
 * Settles tasks, resumes the coroutines that wait for them and lists the live coroutines of each
 * thread. A promise enters the list when it is constructed and leaves it when its frame is
 * destroyed. It also clears `Frame` then, which turns any continuation still held elsewhere into a
 * no-op.
 */
#include "runtime/Coroutine.h"

#include <utility>

#include "runtime/Errors.h"

void Continuation::operator()() const {
    if (const std::coroutine_handle<> frame = _waiter->Frame) frame.resume();
}

namespace detail {
namespace {

thread_local PromiseBase* newest = nullptr;

}  // namespace

void TaskState::SetFailure(std::exception_ptr failure) {
    _failure = std::move(failure);
    try {
        // Rethrowing reveals the type of the exception, which an `exception_ptr` does not expose.
        std::rethrow_exception(_failure);
    } catch (const OperationCancelledError&) {
        _cancelled = true;
    } catch (...) {
        _cancelled = false;
    }
}

void TaskState::Finish() {
    _status = _cancelled ? TaskStatus::Cancelled : _failure ? TaskStatus::Failed : TaskStatus::Succeeded;
    // The status is already settled and the list detached, so a resumed waiter sees the outcome
    // and cannot disturb the loop.
    for (const Continuation& waiter : std::exchange(_waiters, {})) waiter();
}

void TaskState::CheckSucceeded() const {
    if (_status == TaskStatus::Running) throw InvalidOperationError("The task has not finished.");
    if (_failure) std::rethrow_exception(_failure);
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state) : _state(std::move(state)), _older(newest) {
    if (_older) _older->_newer = this;
    newest = this;
}

PromiseBase::~PromiseBase() {
    _state->Frame = nullptr;
    // Joins the two neighbours; without a newer one, `newest` steps back to the older promise.
    if (_older) _older->_newer = _newer;
    (_newer ? _newer->_older : newest) = _older;
}

void PromiseBase::FreeAll() {
    // All are cut off first: what a freed frame releases may cancel a token, and that must resume nothing.
    while (newest) {
        std::vector<std::coroutine_handle<>> frames;
        for (PromiseBase* promise = newest; promise; promise = promise->_older) {
            frames.push_back(std::exchange(promise->_state->Frame, nullptr));
        }
        // Destroying a frame also unlinks its promise, which is what lets the outer loop end.
        // Another round catches coroutines started by a destructor in this one.
        for (const std::coroutine_handle<> frame : frames) frame.destroy();
    }
}

int PromiseBase::LiveCount() {
    int count = 0;
    for (const PromiseBase* promise = newest; promise; promise = promise->_older) ++count;
    return count;
}

}  // namespace detail
