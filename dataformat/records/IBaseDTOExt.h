#pragma once

#include <cstdint>
#include <string>

#include "core/extensions/accessors/TypeExt.h"
#include "dataformat/DataMember.h"

/// Records of any run-time type, seen through their stored members. Box one with `AnyValue::From`.
namespace Halvor::ByteParser::IBaseDTOExt {

/// The stored members, by `Order`.
const Extensions::TypeExt::PropertyList<DataMember>& GetCachedPropertiesByDataMemberAttribute(const TypeInfo& type);

/// Both null, or of one run-time type and equal in every stored member.
bool IBaseDTOEquals(const AnyValue& x, const AnyValue& y);

/// The same for equal records. Fails with `ArgumentNullError`.
int32_t IBaseDTOGetHashCode(const AnyValue& x);

/// The record's view text. A failure is logged and gives "{}".
std::string IBaseDTOToString(const AnyValue& x);

}  // namespace Halvor::ByteParser::IBaseDTOExt
