#pragma once

#include <memory>
#include <utility>

#include "runtime/Event.h"
#include "runtime/TypeTable.h"

namespace Engine {

enum class OperationStatus { None, Succeeded, Failed };

inline void DescribeType(TypeTable<OperationStatus>& type) {
    using enum OperationStatus;
    type.Values({{"None", None}, {"Succeeded", Succeeded}, {"Failed", Failed}});
}

/// Refers to one operation of the addressable assets. Copies are equal and share its outcome.
template <class T>
class AsyncOperationHandle {
public:
    OperationStatus Status() const { return _state->status; }
    bool IsDone() const { return Status() != OperationStatus::None; }

    /// Empty until the operation has succeeded, and again after `Release`.
    const T& Result() const { return _state->result; }

    /// Raised once, when the operation becomes done.
    Event<const AsyncOperationHandle&>& Completed() const { return _state->completed; }

    /// Lets go of what was loaded.
    void Release() const { _state->result = T{}; }

    /// For whoever does the work.
    void Complete(OperationStatus status, T result) const {
        _state->status = status;
        _state->result = std::move(result);
        std::exchange(_state->completed, {})(*this);
    }

    bool operator==(const AsyncOperationHandle&) const = default;

private:
    struct State {
        OperationStatus status = OperationStatus::None;
        T result{};
        Event<const AsyncOperationHandle&> completed;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
