/*
 * Keeps finished attribute lists by record type and attribute type, and strips template arguments
 * from type names.
 */
#include "core/extensions/accessors/TypeExt.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <typeindex>

namespace Halvor::Extensions::TypeExt {

const std::any& detail::CachedList(const TypeInfo& objType, const std::type_info& attributeType,
                                   const std::function<std::any()>& make) {
    static std::shared_mutex cacheLock;
    static std::map<std::pair<const TypeInfo*, std::type_index>, std::any> cache;
    // Recursive, and apart from the cache's lock, because an `update` may ask for the list of another type.
    static std::recursive_mutex makerLock;

    const std::pair key(&objType, std::type_index(attributeType));
    const auto find = [&]() -> const std::any* {
        const std::shared_lock lock(cacheLock);
        const auto found = cache.find(key);
        return found == cache.end() ? nullptr : &found->second;
    };

    if (const std::any* list = find()) return *list;
    const std::lock_guard making(makerLock);
    // Looks again, since another thread may have made the list while this one waited.
    if (const std::any* list = find()) return *list;
    // Made without `cacheLock`, so that other readers go on and a nested request can take it. If
    // `make` throws, nothing is stored.
    std::any list = make();
    const std::lock_guard lock(cacheLock);
    // Entries of a `std::map` do not move, so the reference stays valid as others are added.
    return cache.emplace(key, std::move(list)).first->second;
}

std::string GetNameWithoutGenericArity(const TypeInfo& t) {
    // With neither character present, the whole name is returned.
    return t.Name.substr(0, t.Name.find_first_of("<`"));
}

}  // namespace Halvor::Extensions::TypeExt
