#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/TypeTable.h"
#include "storage/items/interfaces/IGridStorageItem.h"

namespace Halvor::Storage::Interfaces {

/// `item` as a T; null stays null. An item of another class fails with `InvalidCastError`.
template <class T>
std::shared_ptr<T> ItemAs(const Items::ItemPtr& item) {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item);
    if (item && !typed) throw InvalidCastError("The store gave an item that is no " + TypeOf<T>().Name + ".");
    return typed;
}

/// The keyed item store, which a host supplies. It implements the operations that take the class of an item as `t`,
/// and the typed ones follow. It makes an item by `t.Create().As<Items::ItemPtr>()` and initialises it before handing
/// it out.
class IStorageItemInstance {
public:
    using ItemMap = std::map<Items::StorageKeyPtr, Items::ItemPtr, Items::StorageKeyOrder>;

    virtual ~IStorageItemInstance() = default;

    /// The code of the current language; never empty.
    virtual std::string Language() const = 0;

    virtual std::shared_ptr<Items::Grids::IGridStorageItem> GetGrid(const TypeInfo& t, int32_t storageVersion,
                                                                    std::optional<int32_t> storageItemVersion) = 0;

    /// Null when nothing is stored under the key.
    virtual Items::ItemPtr Get(const Items::StorageKeyPtr& key, const TypeInfo& t, int32_t storageVersion,
                               std::optional<int32_t> storageItemVersion) = 0;

    /// An item of default values, or null.
    virtual Items::ItemPtr GetDefault(const Items::StorageKeyPtr& key, const TypeInfo& t, int32_t storageVersion) = 0;

    /// The items that exist, under the very keys that were given.
    virtual ItemMap GetAll(const Items::StorageKeySet& keys, const TypeInfo& t, int32_t storageVersion) = 0;

    virtual void PreLoadGSI(std::span<const TypeInfo* const> gridTypes, int32_t storageVersion) = 0;
    virtual void Remove(std::span<const int64_t> keys) = 0;
    virtual void Clear() = 0;

    /// Stores rows under the numbers of their keys.
    virtual void Set(const std::map<int64_t, std::vector<uint8_t>>& updated, int32_t storageVersion) = 0;

    template <class T>
    std::shared_ptr<T> GetGrid(int32_t storageVersion) {
        return ItemAs<T>(GetGrid(TypeOf<T>(), storageVersion, std::nullopt));
    }

    template <class T>
    std::shared_ptr<T> Get(const Items::StorageKeyPtr& key, int32_t storageVersion,
                           std::optional<int32_t> storageItemVersion = std::nullopt) {
        return ItemAs<T>(Get(key, TypeOf<T>(), storageVersion, storageItemVersion));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> Get(const Items::StorageKeySet& keys, int32_t storageVersion) {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& entry : GetAll(keys, TypeOf<T>(), storageVersion)) items.push_back(ItemAs<T>(entry.second));
        return items;
    }

    /// The items that exist, under the inner keys that `keys` carry.
    template <class TKey, class T>
    Items::Grids::RowMap<TKey, T> GetAllInner(const Items::StorageKeySet& keys, int32_t storageVersion) {
        Items::Grids::RowMap<TKey, T> rows;
        for (const auto& [key, item] : GetAll(keys, TypeOf<T>(), storageVersion)) {
            rows.emplace(Items::InnerKeyOf<TKey>(*key), ItemAs<T>(item));
        }
        return rows;
    }
};

}  // namespace Halvor::Storage::Interfaces
