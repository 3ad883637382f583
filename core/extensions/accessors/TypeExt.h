#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/extensions/accessors/CachedProperty.h"
#include "runtime/TypeInfo.h"

namespace Halvor::Extensions::TypeExt {

template <class T>
using PropertyList = std::vector<CachedPropertyOf<T>>;

namespace detail {

/// What `make` gave at the first successful request for the pair of types.
const std::any& CachedList(const TypeInfo& objType, const std::type_info& attributeType,
                           const std::function<std::any()>& make);

}  // namespace detail

/// The members of `objType`, inherited ones first, that carry an attribute of type T. The list is made once for the
/// whole process, so only the first caller's `update` (to sort it, say) counts. Safe on any thread.
template <class T>
const PropertyList<T>& GetCachedProperties(const TypeInfo& objType,
                                           const std::function<PropertyList<T>(PropertyList<T>)>& update = {}) {
    const auto make = [&]() -> std::any {
        PropertyList<T> list;
        for (const MemberInfo* member : objType.Members()) {
            if (const std::any* attribute = member->Attributes.Find(typeid(T))) list.emplace_back(*attribute, *member);
        }
        if (update) list = update(std::move(list));
        return list;
    };
    return std::any_cast<const PropertyList<T>&>(detail::CachedList(objType, typeid(T), make));
}

/// The type's name without its template arguments: "List" for "List<String>".
std::string GetNameWithoutGenericArity(const TypeInfo& t);

}  // namespace Halvor::Extensions::TypeExt
