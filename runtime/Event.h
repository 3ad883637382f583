#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/Delegate.h"

/// A multicast list of delegates, run in the order in which they were added.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    /// An empty delegate adds nothing. Listeners whose owners have gone are dropped on the way.
    void Add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& each) { return !each.IsAlive(); });
        if (listener) _listeners.push_back(std::move(listener));
    }

    /// Removes the last occurrence, if any.
    void Remove(const Listener& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) _listeners.erase(std::prev(found.base()));
    }

    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }
    bool Contains(const Listener& listener) const {
        return std::ranges::find(_listeners, listener) != _listeners.end();
    }

    /// Runs the listeners present at the call. A failing one stops the rest, and its failure reaches the caller.
    void operator()(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};
