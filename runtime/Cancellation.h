#pragma once

#include <functional>
#include <map>
#include <memory>

namespace detail {

struct CancellationState {
    bool cancelled = false;
    int nextId = 0;
    std::map<int, std::function<void()>> callbacks;
};

}  // namespace detail

/// Tells running work that its owner wants it to stop. A default token is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->cancelled; }

    /// Has `callback` run inside a later `Cancel`, and returns the id under which it can be withdrawn.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    friend class CancellationSource;

    std::shared_ptr<detail::CancellationState> _state;
};

/// Hands out tokens. Assigning a new source (`_cts = {}`) or dropping one does not cancel its tokens.
class CancellationSource {
public:
    CancellationToken Token() const;
    bool IsCancelled() const { return _state->cancelled; }

    /// Delays that watch the token end inside this call.
    void Cancel() const;

private:
    std::shared_ptr<detail::CancellationState> _state = std::make_shared<detail::CancellationState>();
};
