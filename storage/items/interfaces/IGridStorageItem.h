#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "dataformat/DataTypeExt.h"
#include "storage/items/interfaces/IBaseStorageItem.h"

namespace Halvor::Storage::Interfaces::Items::Grids {

/// Orders inner keys by their own comparison, and those without one, such as records, by their stored bytes.
struct InnerKeyOrder {
    template <class TKey>
    bool operator()(const TKey& left, const TKey& right) const {
        if constexpr (std::totally_ordered<TKey>) {
            return left < right;
        } else {
            using ByteParser::DataTypes::DataTypeExt::ToBytes;
            return ToBytes(left) < ToBytes(right);
        }
    }
};

template <class TKey>
using InnerKeySet = std::set<TKey, InnerKeyOrder>;

template <class TKey, class TRow>
using RowMap = std::map<TKey, std::shared_ptr<TRow>, InnerKeyOrder>;

/// Marks the rows of grids.
class IGridRowStorageItem : public virtual IBaseStorageItem {};

/// A table in the store: an item that says which inner keys there are, and one more item for each of them.
class IGridStorageItem : public virtual IBaseStorageItem {
public:
    /// The key under which the grid's own item is stored.
    virtual std::shared_ptr<const IGridStorageKey> GridSK() const = 0;

    /// The first byte of the keys of the grid and of all its rows. Each grid of a store needs its own.
    virtual uint8_t GridKey() const = 0;

    /// The class of the rows.
    virtual const TypeInfo& ValueType() const = 0;
    virtual int32_t Count() const = 0;

    /// The row whose inner key has the little-endian bytes of `key`.
    virtual std::shared_ptr<IGridRowStorageItem> GetByNumber(int64_t key) const = 0;

    /// As `PreLoad`, and has the store fetch the texts of all rows in one batch.
    virtual void PreLoadWithLocalized(std::span<const std::string> languages) const = 0;
};

template <class TKey, class TRow>
class IGridStorageItemOf : public virtual IGridStorageItem {
public:
    /// The inner key that has the little-endian bytes of the number.
    virtual TKey Parse(int64_t innerKey) const = 0;

    virtual const InnerKeySet<TKey>& Keys() const = 0;

    /// Every row, fetched in one batch.
    virtual const RowMap<TKey, TRow>& Values() const = 0;

    /// A key that the grid does not list is logged, and answered with the store's default row.
    virtual std::shared_ptr<TRow> Get(const TKey& key) const = 0;

    /// The rows that the store has for the keys, listed or not, fetched in one batch.
    virtual std::vector<std::shared_ptr<TRow>> Get(std::span<const TKey> keys) const = 0;

    /// False, with `value` null and nothing logged, when the key is not listed or has no row.
    virtual bool TryGet(const TKey& key, std::shared_ptr<TRow>& value) const = 0;
};

/// A grid that stores only how many rows it has.
class IStaticGSI {
public:
    virtual ~IStaticGSI() = default;

    /// Adds `value` to the count, stopping at 0. Beyond the count's type it fails with `OverflowError`.
    virtual void ChangeCount(int32_t value) = 0;
};

namespace IStaticGSIExt {

inline void AddLast(IStaticGSI& gsi, uint8_t count = 1) {
    gsi.ChangeCount(count);
}
inline void DeleteLast(IStaticGSI& gsi, uint8_t count = 1) {
    gsi.ChangeCount(-int32_t{count});
}

}  // namespace IStaticGSIExt

/// A grid that stores the list of its inner keys.
class IDynamicGSI {
public:
    virtual ~IDynamicGSI() = default;

    /// Replaces the list by the inner keys of `storageKeys`, and tells whether that changed it; order counts.
    /// A key without an inner key of the grid's type fails with `InvalidCastError`, and nothing changes.
    virtual bool TrySetKeys(std::span<const StorageKeyPtr> storageKeys) = 0;
};

}  // namespace Halvor::Storage::Interfaces::Items::Grids
