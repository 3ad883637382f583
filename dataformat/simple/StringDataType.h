/*
 * Stores text through the string calls of the writer and the reader, and makes a null leave no
 * trace in the bytes.
 */
#pragma once

#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"

namespace Halvor::ByteParser::DataTypes::Simple {

/// UTF-8 behind its length. A null text takes no bytes at all.
class StringDataType final : public BaseDataTypeOf<std::string> {
public:
    uint8_t Size() const override { return 2; }
    size_t ShortestEncoding() const override { return 1; }
    bool OmitsNull() const override { return true; }

    void WriteData(BinaryWriter& writer, const std::string& data) const override { writer.WriteString(data); }
    void ToByteArray(BinaryWriter& writer, const AnyValue& data) const override {
        // Keeps the word given by OmitsNull, so the two must change together. The test belongs
        // here because WriteData gets a std::string, which has no null state.
        if (!data.IsNull()) BaseDataTypeOf::ToByteArray(writer, data);
    }

    std::string CustomParse(std::string_view value) const override { return std::string(value); }

protected:
    [[gnu::flatten]] std::string Read(BinaryReader& reader) const override { return reader.ReadString(); }
};

}  // namespace Halvor::ByteParser::DataTypes::Simple
