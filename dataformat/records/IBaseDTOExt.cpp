/*
 * Gives boxed records equality, a hash and a text by looking up the layout or data type of their
 * run-time type. It also supplies the sorted member list from which `RecordLayout` is built.
 */
#include "dataformat/records/IBaseDTOExt.h"

#include <algorithm>
#include <exception>

#include "dataformat/InternalLog.h"

namespace Halvor::ByteParser::IBaseDTOExt {

using Members = Extensions::TypeExt::PropertyList<DataMember>;

const Members& GetCachedPropertiesByDataMemberAttribute(const TypeInfo& type) {
    return Extensions::TypeExt::GetCachedProperties<DataMember>(type, [](Members members) {
        // Stable, so members that share an `Order` keep their incoming sequence; `RecordLayout`
        // later refuses such a pair.
        std::ranges::stable_sort(members, {}, [](const auto& member) { return member.AttributeT().Order; });
        return members;
    });
}

bool IBaseDTOEquals(const AnyValue& x, const AnyValue& y) {
    return DataTypes::detail::RecordsEqual(x, y);
}

int32_t IBaseDTOGetHashCode(const AnyValue& x) {
    // Checked first, because the type of a null cannot be dereferenced.
    if (x.IsNull()) throw ArgumentNullError("x");
    return DataTypes::RecordLayout::Of(*x.Type()).Hash(x.Data().get());
}

std::string IBaseDTOToString(const AnyValue& x) {
    // Outside the `try`, so a null reaches the caller as an error and does not turn into "{}".
    if (x.IsNull()) throw ArgumentNullError("x");
    try {
        return BaseLibrary::GetValue(*x.Type()).ToViewString(x);
    } catch (...) {
        InternalLog::Log().ByLevel(Logger::LogLevel::Error, "Exception ToViewString('{0}').\r\n{1}", x.Type()->Name,
                                   ErrorText(std::current_exception()));
        return "{}";
    }
}

}  // namespace Halvor::ByteParser::IBaseDTOExt
