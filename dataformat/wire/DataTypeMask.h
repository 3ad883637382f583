#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "dataformat/wire/BinaryReader.h"
#include "dataformat/wire/BinaryWriter.h"

namespace Halvor::ByteParser::DataTypes {

/// The presence mask that opens a class record. From the lowest bit up: a one for each byte after the first, a zero,
/// then a flag for each member. An instance is a view of a mask in a reader's bytes.
class DataTypeMask {
public:
    /// Consumes the whole mask, however many members its writer had.
    explicit DataTypeMask(BinaryReader& reader) : _bytes(reader.Take(1)), _length(1) {
        for (; Bit(_length - 1); ++_length) reader.Take(1);
    }

    /// False for a flag beyond those stored.
    bool Has(size_t flag) const { return flag < FlagsPerByte * _length && Bit(_length + flag); }

    /// Writes a mask with no flag set yet, and gives its length.
    static size_t WriteEmpty(BinaryWriter& writer, size_t flagCount) {
        const size_t length = flagCount / FlagsPerByte + 1;
        uint8_t* const mask = writer.Extend(length);
        mask[0] = 0;
        for (size_t i = 1; i < length; ++i) {
            mask[i] = 0;
            SetBit(mask, i - 1);
        }
        return length;
    }

    static void Set(std::span<uint8_t> mask, size_t flag) { SetBit(mask.data(), mask.size() + flag); }

    static void WriteMask(BinaryWriter& writer, std::span<const bool> propertyHasValues);

    /// Flags beyond the stored mask keep their value.
    static void ReadMask(BinaryReader& reader, std::span<bool> span);

private:
    static constexpr size_t FlagsPerByte = 7;

    bool Bit(size_t bit) const { return (_bytes[bit / 8] >> (bit % 8) & 1) != 0; }
    static void SetBit(uint8_t* bytes, size_t bit) { bytes[bit / 8] |= 1U << (bit % 8); }

    const uint8_t* _bytes;
    size_t _length;
};

}  // namespace Halvor::ByteParser::DataTypes
