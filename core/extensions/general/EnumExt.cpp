#include "core/extensions/general/EnumExt.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "runtime/Errors.h"

namespace Halvor::Extensions::EnumExt {

int64_t detail::NumberOfName(const TypeInfo& type, std::string_view s) {
    if (s.empty()) throw ArgumentNullError("s");
    if (const EnumValueInfo* member = type.FindEnumValue(s)) return member->Number;
    throw Error("Value: '" + std::string(s) + "' not defined in enum: '" + type.Name + "'");
}

const EnumValueInfo* detail::FindDefined(const TypeInfo& type, std::string_view s) {
    const std::optional<int32_t> number = NumberText::TryParse<int32_t>(s);
    return number ? type.FindEnumValue(*number) : type.FindEnumValue(s);
}

int64_t detail::NumberOfDescription(const TypeInfo& type, std::string_view description) {
    for (const EnumValueInfo& member : type.EnumValues) {
        if (member.Description.value_or(member.Name) == description) return member.Number;
    }
    return 0;
}

const std::vector<AnyValue>& Elements(const TypeInfo& type) {
    if (type.Kind != TypeKind::Enum) throw ArgumentError(type.Name + " is not an enumeration.");

    static std::mutex cacheLock;
    static std::unordered_map<const TypeInfo*, std::vector<AnyValue>> cache;
    const std::lock_guard lock(cacheLock);
    const auto [entry, isNew] = cache.try_emplace(&type);
    if (isNew) {
        std::vector<EnumValueInfo> members = type.EnumValues;
        std::ranges::sort(members, {},
                          [](const EnumValueInfo& member) { return static_cast<uint64_t>(member.Number); });
        for (const EnumValueInfo& member : members) entry->second.push_back(type.FromNumber(member.Number));
    }
    return entry->second;
}

}  // namespace Halvor::Extensions::EnumExt
