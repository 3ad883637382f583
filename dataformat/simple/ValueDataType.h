/*
 * Serves types whose bytes in memory are their stored form, so one template covers them and only
 * parsing from text differs by type. CountDataType adds a second face to an integer type: through
 * ICollectionCount a count is written and read as int32_t, whatever its stored width.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"

namespace Halvor::ByteParser::DataTypes::Simple {

/// A simple type that is stored as its bytes in memory: a number, an identifier, a colour, an image or a date.
template <Kinds::Simple T>
class ValueDataType : public BaseDataTypeOf<T> {
public:
    // A uint16_t gives "UShortDataType". CountDataType inherits this, so the name does not show
    // which template is used.
    std::string Name() const override { return std::string(Kinds::SimpleName<T>) + "DataType"; }
    uint8_t Size() const override { return sizeof(T); }
    void WriteData(BinaryWriter& writer, const T& data) const override { writer.Write(data); }

    T CustomParse(std::string_view value) const override {
        if constexpr (std::integral<T>) {
            return NumberText::Parse<T>(value);
        } else if constexpr (std::same_as<T, float>) {
            return NumberText::ParseFloat(value);
        } else if constexpr (std::same_as<T, double>) {
            return NumberText::ParseDouble(value);
        } else if constexpr (std::same_as<T, Guid>) {
            return Guid::Parse(value);
        } else {
            // Left for the types that build themselves from text, such as ColorType or Date; T
            // must have a constructor that takes a string_view.
            return T(value);
        }
    }

protected:
    T Read(BinaryReader& reader) const override { return reader.Read<T>(); }
};

/// One of the widths in which a count can be stored.
class ICollectionCount {
public:
    virtual ~ICollectionCount() = default;

    virtual uint8_t Size() const = 0;
    virtual int32_t MaxValue() const = 0;
    virtual void Write(BinaryWriter& writer, int32_t value) const = 0;

    /// Unguarded: fails with `EndOfStreamError`.
    virtual int32_t ReadNumber(BinaryReader& reader) const = 0;
};

template <std::integral T>
class CountDataType final : public ValueDataType<T>, public ICollectionCount {
public:
    // Overrides both bases at once; without it the pure one in ICollectionCount would leave the
    // class abstract.
    uint8_t Size() const override { return sizeof(T); }
    // Must fit int32_t: 255 for uint8_t, 65535 for uint16_t, 2147483647 for int32_t.
    int32_t MaxValue() const override { return std::numeric_limits<T>::max(); }
    // The cast keeps only the low bytes: 300 written as uint8_t becomes 44. Values must lie
    // between 0 and MaxValue.
    void Write(BinaryWriter& writer, int32_t value) const override { writer.Write(static_cast<T>(value)); }
    int32_t ReadNumber(BinaryReader& reader) const override { return reader.Read<T>(); }
};

using ByteDataType = CountDataType<uint8_t>;
using SByteDataType = ValueDataType<int8_t>;
using ShortDataType = ValueDataType<int16_t>;
using UShortDataType = CountDataType<uint16_t>;
using IntDataType = CountDataType<int32_t>;
using UIntDataType = ValueDataType<uint32_t>;
using LongDataType = ValueDataType<int64_t>;
using ULongDataType = ValueDataType<uint64_t>;
using FloatDataType = ValueDataType<float>;
using DoubleDataType = ValueDataType<double>;
using GuidDataType = ValueDataType<Guid>;
using ColorDataType = ValueDataType<Types::Structs::ColorType>;
using ImageDataType = ValueDataType<Types::Structs::ImageType>;
using DateDataType = ValueDataType<Types::Structs::Date>;

// Size and WriteData go by sizeof, so padding or a new field would change the stored format.
static_assert(sizeof(Guid) == 16 && sizeof(Types::Structs::ColorType) == 4 && sizeof(Types::Structs::ImageType) == 4 &&
                  sizeof(Types::Structs::Date) == 4,
              "Their fields are the stored bytes.");

}  // namespace Halvor::ByteParser::DataTypes::Simple
