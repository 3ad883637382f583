#pragma once

#include <memory>
#include <utility>

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace Engine {

/// Work of the engine that ends in a later frame.
class AsyncOperation : public Object {
public:
    bool IsDone() const { return _done; }

    /// From 0 to 1.
    float Progress() const { return _progress; }

    /// Raised once, when the operation becomes done; its listeners are let go then.
    Event<AsyncOperation&> Completed;

    /// For whoever does the work. Only the first `Complete` counts, so a waiting coroutine is resumed once.
    void Report(float progress) { _progress = progress; }
    void Complete() {
        if (_done) return;
        _progress = 1;
        _done = true;
        std::exchange(Completed, {})(*this);
    }

private:
    bool _done = false;
    float _progress = 0;
};

}  // namespace Engine
