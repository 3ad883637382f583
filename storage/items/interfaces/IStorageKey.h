#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>

#include "runtime/Errors.h"
#include "runtime/TypeTable.h"

namespace Halvor::Storage::Interfaces::Items {

/// The address of an item in the store. Keys never change, and may be shared between threads.
class IStorageKey {
public:
    virtual ~IStorageKey() = default;

    virtual int64_t Key() const = 0;

    /// The number and the bytes, for a log.
    virtual std::string ToStringFull() const = 0;
};

/// A key that remembers the value from which it was built.
template <class T>
class IStorageKeyOf : public virtual IStorageKey {
public:
    virtual const T& InnerKey() const = 0;
};

/// The value that a typed key carries. Fails with `InvalidCastError` when `key` carries no T.
template <class T>
const T& InnerKeyOf(const IStorageKey& key) {
    const auto* typed = dynamic_cast<const IStorageKeyOf<T>*>(&key);
    if (!typed) throw InvalidCastError("The key has no inner key of type " + TypeOf<T>().Name + ".");
    return typed->InnerKey();
}

using StorageKeyPtr = std::shared_ptr<const IStorageKey>;

/// Orders keys by number. Two count as the same when their classes are the same too.
struct StorageKeyOrder {
    bool operator()(const StorageKeyPtr& left, const StorageKeyPtr& right) const { return Rank(*left) < Rank(*right); }

private:
    static std::pair<int64_t, std::type_index> Rank(const IStorageKey& key) { return {key.Key(), typeid(key)}; }
};

using StorageKeySet = std::set<StorageKeyPtr, StorageKeyOrder>;

namespace Grids {

class IGridStorageKey : public virtual IStorageKey {
public:
    virtual uint8_t GridKey() const = 0;

    /// How many components the grid's inner keys have.
    virtual uint8_t GridPrimaryKeyLength() const = 0;
};

class IGridRowStorageKey : public virtual IStorageKey {
public:
    virtual uint8_t GridPrimaryKeyLength() const = 0;
};

}  // namespace Grids
}  // namespace Halvor::Storage::Interfaces::Items
