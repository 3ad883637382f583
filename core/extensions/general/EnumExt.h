#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/extensions/accessors/CastTo.h"
#include "runtime/TypeTable.h"

/// For enumerations that state their values in a `DescribeType` table. Safe on any thread.
namespace Halvor::Extensions::EnumExt {

namespace detail {

int64_t NumberOfName(const TypeInfo& type, std::string_view s);
const EnumValueInfo* FindDefined(const TypeInfo& type, std::string_view s);
int64_t NumberOfDescription(const TypeInfo& type, std::string_view description);

}  // namespace detail

/// The values in ascending order, taken as unsigned numbers: negative ones come last.
const std::vector<AnyValue>& Elements(const TypeInfo& type);

template <class T>
std::vector<T> Elements() {
    std::vector<T> values;
    for (const AnyValue& value : Elements(TypeOf<T>())) values.push_back(value.As<T>());
    return values;
}

/// From a member's exact name, or from a 32-bit number whether or not the enumeration defines it. Fails for any other
/// text, and with `OverflowError` for a number beyond the underlying type.
template <class TEnum>
TEnum ParseToEnum(std::string_view s) {
    if (const std::optional<int32_t> number = NumberText::TryParse<int32_t>(s)) return CastTo<TEnum>::From(*number);
    return static_cast<TEnum>(detail::NumberOfName(TypeOf<TEnum>(), s));
}

/// Accepts only the names and numbers of defined members. `value` is zero when the answer is false.
template <class TEnum>
bool TryParseToEnum(std::string_view s, TEnum& value) {
    const EnumValueInfo* member = detail::FindDefined(TypeOf<TEnum>(), s);
    value = static_cast<TEnum>(member ? member->Number : 0);
    return member != nullptr;
}

template <class T>
    requires std::is_enum_v<T>
std::optional<std::string> GetDescription(T value) {
    const EnumValueInfo* member = TypeOf<T>().FindEnumValue(static_cast<int64_t>(value));
    return member ? member->Description : std::nullopt;
}

/// The first member with that description (or that name, if it has none); otherwise zero.
template <class T>
T GetValueFromDescription(std::string_view description) {
    return static_cast<T>(detail::NumberOfDescription(TypeOf<T>(), description));
}

}  // namespace Halvor::Extensions::EnumExt
