#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/TypeTable.h"
#include "storage/items/interfaces/IStorageKey.h"

namespace Halvor::Storage::Items {

using Interfaces::Items::IStorageKey;
using Interfaces::Items::IStorageKeyOf;
using Interfaces::Items::StorageKeyPtr;
using Interfaces::Items::StorageKeySet;

using ByteList = std::vector<uint8_t>;

/// A key made of bytes, whose number is those bytes read as a little-endian integer. A key of more than eight bytes
/// can be built and extended, but whatever needs its number fails.
class StorageKey : public virtual IStorageKey {
public:
    explicit StorageKey(int64_t key);
    explicit StorageKey(ByteList bytes);

    /// `bytes` behind one outer byte.
    StorageKey(uint8_t outerKey, const ByteList& bytes);

    /// `bytes` behind those of `key`, which must be a `StorageKey`.
    StorageKey(const IStorageKey& key, const ByteList& bytes);

    /// The little-endian bytes without the high zero ones; none at all for 0.
    static ByteList KeyToBytes(int64_t key);

    int64_t Key() const override;
    std::string ToStringFull() const override;
    std::string ToString() const;
    virtual std::string ToViewString() const { return ToString(); }

    /// The value from which a typed key was built; null for any other key.
    virtual AnyValue GetInnerKey() const { return {}; }

    /// The same class and the same number.
    bool operator==(const StorageKey& other) const;
    int32_t Hash() const;

private:
    ByteList _bytes;
};

/// A key that carries a value beside its bytes. The value is never derived from them.
template <class T>
class StorageKeyOf : public StorageKey, public IStorageKeyOf<T> {
public:
    const T& InnerKey() const final { return _innerKey; }

    /// Fails with `ArgumentError` for a value whose text is the number 0.
    AnyValue GetInnerKey() const override {
        if (NumberText::TryParse<uint8_t>(ToText(_innerKey)) == 0) throw ArgumentError("Inner key can't be equal 0.");
        return AnyValue::From(_innerKey);
    }

protected:
    /// The key as `StorageKey` builds it, with a default value: `StorageKeyOf(StorageKey(outerKey, bytes))`.
    explicit StorageKeyOf(StorageKey key, T innerKey = {})
        : StorageKey(std::move(key)), _innerKey(std::move(innerKey)) {}

private:
    T _innerKey;
};

}  // namespace Halvor::Storage::Items
