/*
 * Converts between an array of flags and the presence mask in a writer or reader.
 */
#include "dataformat/wire/DataTypeMask.h"

namespace Halvor::ByteParser::DataTypes {

void DataTypeMask::WriteMask(BinaryWriter& writer, std::span<const bool> propertyHasValues) {
    const size_t length = WriteEmpty(writer, propertyHasValues.size());
    for (size_t flag = 0; flag < propertyHasValues.size(); ++flag) {
        // The mask was appended last, so it is the final bytes of what is written.
        if (propertyHasValues[flag]) Set(writer.Written().last(length), flag);
    }
}

void DataTypeMask::ReadMask(BinaryReader& reader, std::span<bool> span) {
    const DataTypeMask mask(reader);
    // Ten members take two bytes, which hold 14 flags.
    for (size_t flag = 0; flag < span.size() && flag < FlagsPerByte * mask._length; ++flag) span[flag] = mask.Has(flag);
}

}  // namespace Halvor::ByteParser::DataTypes
