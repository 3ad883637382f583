/*
 * Keeps a table for each item class, found by the address of its type information and built on
 * request. A lookup takes a shared lock; on a miss the table is built without a lock and stored
 * under an exclusive one. Derived classes supply the contents through GetElements.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/extensions/accessors/TypeExt.h"
#include "storage/items/Attributes.h"

namespace Halvor::Storage::StorageTypeCache {

/// For each item class a table with one T for each field index, built once. An index without a field has an empty
/// slot. Safe on any thread.
template <class T>
class BaseStorageTypeCache {
public:
    virtual ~BaseStorageTypeCache() = default;

    // The reference lasts as long as the cache: no entry is removed, and a rehash does not move
    // the elements.
    const std::vector<T>& Get(const TypeInfo& type) {
        {
            const std::shared_lock lock(_lock);
            if (const auto found = _cache.find(&type); found != _cache.end()) return found->second;
        }
        // The shared lock must be released by now, as waiting for the exclusive one while holding
        // it would deadlock.
        std::vector<T> table = Create(type);
        const std::lock_guard lock(_lock);
        // If two threads built the same table, the first one stored stays and the other is
        // dropped.
        return _cache.try_emplace(&type, std::move(table)).first->second;
    }

protected:
    using Properties = Extensions::TypeExt::PropertyList<Items::Attributes::DataAttribute>;

    // May run on several threads at once, even for one type.
    virtual std::vector<T> GetElements(const Properties& properties, size_t size) const = 0;

private:
    std::vector<T> Create(const TypeInfo& type) const {
        const Properties& properties = Extensions::TypeExt::GetCachedProperties<Items::Attributes::DataAttribute>(type);
        size_t size = 0;
        // Indexes 0 and 3 give four slots, and no fields an empty table.
        for (const auto& property : properties) size = std::max<size_t>(size, property.AttributeT().Index + 1U);
        return GetElements(properties, size);
    }

    std::shared_mutex _lock;
    std::unordered_map<const TypeInfo*, std::vector<T>> _cache;
};

class DataTypeStorageTypeCache final : public BaseStorageTypeCache<const ByteParser::DataTypes::BaseDataType*> {
public:
    static DataTypeStorageTypeCache& Instance();

private:
    std::vector<const ByteParser::DataTypes::BaseDataType*> GetElements(const Properties& properties,
                                                                        size_t size) const override;
};

class DescriptionStorageTypeCache final : public BaseStorageTypeCache<std::string> {
public:
    static DescriptionStorageTypeCache& Instance();

private:
    std::vector<std::string> GetElements(const Properties& properties, size_t size) const override;
};

}  // namespace Halvor::Storage::StorageTypeCache
