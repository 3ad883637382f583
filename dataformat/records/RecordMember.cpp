/*
 * Reaches members declared in a base type: the record pointer is first converted to the declaring
 * type, because `Offset` counts from there.
 */
#include "dataformat/records/RecordMember.h"

namespace Halvor::ByteParser::DataTypes {

void* RecordMember::Owner(const void* record) const {
    return _recordType.Upcast(const_cast<void*>(record), *_info.DeclaringType);
}

void* RecordMember::InheritedField(const void* record) const {
    return _info.Offset ? static_cast<std::byte*>(Owner(record)) + *_info.Offset : nullptr;
}

}  // namespace Halvor::ByteParser::DataTypes
