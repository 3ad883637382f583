#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Errors.h"

namespace Halvor::ByteParser::Pools {

/// Enough for every thread that the platform is likely to run at once.
size_t DefaultPoolSizeForCurrentRuntime();

/// A lock-free store of reusable objects, full from the start. Safe on any thread.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<std::unique_ptr<T>()> objectGenerator, std::function<void(T&)> objectBeforePush,
               size_t capacity = DefaultPoolSizeForCurrentRuntime())
        : _objectGenerator(std::move(objectGenerator)),
          _objectBeforePush(std::move(objectBeforePush)),
          _objects(capacity) {
        if (!_objectGenerator) throw ArgumentNullError("objectGenerator");
        if (!_objectBeforePush) throw ArgumentNullError("objectBeforePush");
        for (Slot& slot : _objects) slot.Object = _objectGenerator().release();
    }

    /// A pooled object, or a new one when the pool is empty.
    std::unique_ptr<T> GetObject() {
        for (Slot& slot : _objects) {
            T* held = slot.Object.load(std::memory_order_relaxed);
            if (held && slot.Object.compare_exchange_strong(held, nullptr)) return std::unique_ptr<T>(held);
        }
        return _objectGenerator();
    }

    /// Resets the item and keeps it, unless the pool is full.
    void PutObject(std::unique_ptr<T> item) {
        _objectBeforePush(*item);
        T* const offered = item.release();
        for (Slot& slot : _objects) {
            T* held = slot.Object.load(std::memory_order_relaxed);
            if (!held && slot.Object.compare_exchange_strong(held, offered)) return;
        }
        delete offered;
    }

private:
    struct Slot {
        ~Slot() { delete Object.load(); }

        std::atomic<T*> Object = nullptr;
    };

    std::function<std::unique_ptr<T>()> _objectGenerator;
    std::function<void(T&)> _objectBeforePush;
    std::vector<Slot> _objects;
};

}  // namespace Halvor::ByteParser::Pools
