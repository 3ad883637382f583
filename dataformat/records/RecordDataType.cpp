/*
 * Compares boxed records by type, then by identity, which also settles two nulls, and last by
 * stored members.
 */
#include "dataformat/records/RecordDataType.h"

namespace Halvor::ByteParser::DataTypes {

bool detail::RecordsEqual(const AnyValue& x, const AnyValue& y) {
    if (x.Type() != y.Type()) return false;
    return x.Data() == y.Data() || RecordLayout::Of(*y.Type()).Equal(x.Data().get(), y.Data().get());
}

}  // namespace Halvor::ByteParser::DataTypes
