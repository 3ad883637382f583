#include "runtime/Cancellation.h"

#include <utility>

int CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return 0;
    _state->callbacks.emplace(++_state->nextId, std::move(callback));
    return _state->nextId;
}

void CancellationToken::Unregister(int id) const {
    if (_state) _state->callbacks.erase(id);
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._state = _state;
    return token;
}

void CancellationSource::Cancel() const {
    _state->cancelled = true;
    // A callback may replace or destroy this source, so nothing of it is touched from here on.
    for (const auto& [id, callback] : std::exchange(_state->callbacks, {})) callback();
}
