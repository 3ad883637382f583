#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace Halvor::Storage::Items {

/// A value that is built once, by whichever thread first needs it, and read without a lock from then on.
template <class T>
class Lazy {
public:
    /// If `build` fails, the next call tries again.
    template <class Build>
    T& Get(const Build& build) const {
        if (T* value = IfBuilt()) return *value;
        const std::lock_guard lock(_lock);
        if (!_value) {
            _value.emplace(build());
            _built = true;
        }
        return *_value;
    }

    /// Null until the value is complete.
    T* IfBuilt() const { return _built ? &*_value : nullptr; }

    /// Sets or forgets the value. No other thread may be using it.
    void Reset(std::optional<T> value = std::nullopt) {
        _value = std::move(value);
        _built = _value.has_value();
    }

private:
    mutable std::mutex _lock;
    mutable std::atomic<bool> _built = false;
    mutable std::optional<T> _value;
};

}  // namespace Halvor::Storage::Items
